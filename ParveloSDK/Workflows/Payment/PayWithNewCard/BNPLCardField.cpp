/*
 * Uses the base field's expiry check when a live delegate asks for it; otherwise, or with the
 * delegate gone, the date need only parse.
 */
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardField.h"

#include "kits/design/card-field/ExpiryDate.h"

namespace parvelo {

bool BNPLCardField::isDateValid() const
{
    const auto delegate = bnplCardFieldDelegate.lock();
    if (delegate && delegate->isExpDateValidationAvailable()) {
        return BRMCardField::isDateValid();
    }
    return design::ExpiryDate::parse(cardInfo().date).has_value();
}

} // namespace parvelo
