#pragma once

#include "kits/design/card-field/BRMCardField.h"

#include <functional>

namespace parvelo {

/// The card field with an expiry check that the partner's configuration can relax.
class BNPLCardField : public design::BRMCardField {
public:
    using BRMCardField::BRMCardField;

    /// Unless this answers true, a date that has passed is accepted and left for the issuer to judge.
    std::function<bool()> isExpDateValidationAvailable;

protected:
    [[nodiscard]] bool isDateValid() const override;
};

} // namespace parvelo
