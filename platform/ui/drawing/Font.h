#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace parvelo::ui {

enum class FontWeight { light = 300, regular = 400, medium = 500, semibold = 600, bold = 700, heavy = 800 };

inline constexpr int defaultFontSize = 17;

/// Inter, or the desktop's sans-serif where that is missing. A point is one device-independent pixel, so the
/// size reads back as `pixelSize()`.
[[nodiscard]] QFont systemFont(double size, FontWeight weight = FontWeight::regular);

/// An installed font by its family ("Inter") or its family and style ("Inter-Bold"); none when there is no such font.
[[nodiscard]] std::optional<QFont> namedFont(const QString& name, double size);

[[nodiscard]] QFont withSize(QFont font, double size);

/// The height of one line of text, rounded up.
[[nodiscard]] int lineHeight(const QFont& font);

} // namespace parvelo::ui
