#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo {

/// Two lower-case digits a byte.
[[nodiscard]] QString encodeHex(const QByteArray& bytes);
/// Takes either case; refuses other characters and an odd length.
[[nodiscard]] std::optional<QByteArray> decodeHex(const QString& text);

} // namespace parvelo
