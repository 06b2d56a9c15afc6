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
/// Takes only what `encodeBase64Url` writes, so that no bytes have two texts: refuses other characters, "+" and "/"
/// included, padding, and a last character whose unused bits are not zero.
[[nodiscard]] std::optional<QByteArray> decodeBase64Url(const QString& text);

} // namespace parvelo
