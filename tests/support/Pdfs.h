#pragma once

#include <QByteArray>
#include <QColor>

namespace parvelo::test {

/// The colour of the banner over the top fifth of each sheet of `contractPdf()`.
inline const QColor contractBannerColor(0x12, 0x7A, 0x5B);

/// Two A4 sheets of text, each with a banner over its top fifth: a contract as a merchant publishes it.
[[nodiscard]] QByteArray contractPdf();

/// One A4 sheet whose content is a single path of that many line segments from corner to corner, packed with DEFLATE:
/// a few kilobytes that cost a renderer seconds or minutes.
[[nodiscard]] QByteArray pdfOfSegments(int segments);

/// That many empty A4 sheets.
[[nodiscard]] QByteArray pdfOfPages(int pages);

} // namespace parvelo::test
