#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace parvelo {

/// Shows roubles as the screens do: "1 500 ₽", "1 500,50 ₽", whatever the process's locale.
class AmountFormatter {
public:
    enum class RoundingType {
        roundedHalfEven,
        roundedDown,
        /// Whole amounts without kopecks, others with two digits cut towards zero.
        precise,
    };

    explicit AmountFormatter(RoundingType roundingType = RoundingType::precise, bool includeCurrency = true);

    [[nodiscard]] QString string(const Decimal& amount) const;

private:
    RoundingType m_roundingType;
    bool m_includeCurrency;
};

} // namespace parvelo
