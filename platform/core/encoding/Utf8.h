#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo {

/// Nothing if the bytes are not well-formed UTF-8, where `QString::fromUtf8` would patch them up.
[[nodiscard]] std::optional<QString> decodeUtf8(const QByteArray& bytes);

} // namespace parvelo
