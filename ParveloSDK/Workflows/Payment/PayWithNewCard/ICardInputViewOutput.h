#pragma once

#include "kits/design/card-field/BRMCardInfo.h"

namespace parvelo {

class ICardInputViewOutput {
public:
    virtual ~ICardInputViewOutput() = default;

    virtual void viewDidLoad() = 0;
    /// Only for a card that has passed the field's checks.
    virtual void payTapped(const design::BRMCardInfo& cardInfo) = 0;
    /// Whether the expiry date is to be compared with today.
    [[nodiscard]] virtual bool isExpDateValidationAvailable() const = 0;
};

} // namespace parvelo
