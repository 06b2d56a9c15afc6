#pragma once

#include <QString>
#include <QVariant>

namespace parvelo::reliability {

/// A value as a person reads it in a log: texts without quotes, "[1, 2]", "[key: value]", "nil".
[[nodiscard]] QString valueText(const QVariant& value);

/// The shortest decimal form that reads back as the same number, with a digit after the point: "10.0".
[[nodiscard]] QString doubleText(double value);

} // namespace parvelo::reliability
