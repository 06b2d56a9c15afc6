#pragma once

#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardFieldDelegate.h"
#include "kits/design/card-field/BRMCardField.h"

#include <memory>

namespace parvelo {

/// The card field with an expiry check that the partner's configuration can relax.
class BNPLCardField : public design::BRMCardField {
public:
    using BRMCardField::BRMCardField;

    /// Unless it asks for the comparison with today, a date that has passed is accepted and left for the issuer to
    /// judge.
    std::weak_ptr<BNPLCardFieldDelegate> bnplCardFieldDelegate;

protected:
    [[nodiscard]] bool isDateValid() const override;
};

} // namespace parvelo
