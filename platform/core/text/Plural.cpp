/*
 * Picks the Russian plural form from a count's last two digits.
 */
#include "platform/core/text/Plural.h"

#include <cstdlib>

namespace parvelo {

PluralForm russianPluralForm(std::int64_t count)
{
    // The remainder comes first, as abs of the smallest int64 would overflow.
    const auto lastDigit = std::abs(count % 10);
    const bool isTeen = std::abs(count % 100) / 10 == 1;
    if (isTeen || lastDigit == 0 || lastDigit >= 5) {
        return PluralForm::many;
    }
    return lastDigit == 1 ? PluralForm::one : PluralForm::few;
}

} // namespace parvelo
