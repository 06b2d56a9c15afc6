#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo {

/// The standard alphabet, padded, on one line.
[[nodiscard]] QString encodeBase64(const QByteArray& bytes);
/// Refuses other characters, white space included, and missing or misplaced padding.
[[nodiscard]] std::optional<QByteArray> decodeBase64(const QString& text);

/// The URL-safe alphabet, without padding.
[[nodiscard]] QString encodeBase64Url(const QByteArray& bytes);
/// Refuses other characters, "+" and "/" included. Padding may be left out, but not be wrong.
[[nodiscard]] std::optional<QByteArray> decodeBase64Url(const QString& text);

} // namespace parvelo
