#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardField.h"

#include "kits/design/card-field/ExpiryDate.h"

namespace parvelo {

bool BNPLCardField::isDateValid() const
{
    if (isExpDateValidationAvailable && isExpDateValidationAvailable()) {
        return BRMCardField::isDateValid();
    }
    return design::ExpiryDate::parse(cardInfo().date).has_value();
}

} // namespace parvelo
