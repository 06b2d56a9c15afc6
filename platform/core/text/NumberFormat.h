#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace parvelo {

/// How a number is shown. The defaults are Russian, whatever the process's locale: "1 234,5".
struct NumberFormat {
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 2;
    /// Between groups of three digits; a no-break space.
    QString groupingSeparator = QStringLiteral("\u00A0");
    QString decimalSeparator = QStringLiteral(",");
    Rounding rounding = Rounding::halfEven;
};

[[nodiscard]] QString formatNumber(const Decimal& number, const NumberFormat& format = {});

} // namespace parvelo
