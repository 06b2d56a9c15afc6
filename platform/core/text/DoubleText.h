#pragma once

#include <QString>

namespace parvelo {

/// The shortest decimal form that reads back as the same number, with a digit after the point: "10.0".
[[nodiscard]] QString doubleText(double value);

} // namespace parvelo
