#pragma once

#include <QString>
#include <QVariant>

namespace parvelo::reliability {

/// A value as a person reads it in a log: texts without quotes, "[1, 2]", "[key: value]", "nil".
[[nodiscard]] QString valueText(const QVariant& value);

} // namespace parvelo::reliability
