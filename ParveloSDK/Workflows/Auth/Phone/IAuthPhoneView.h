/*
 * Lets the sign-in logic change the button without knowing the screen's class.
 */
#pragma once

#include "ParveloSDK/Theme/Controls/CTAButtonView.h"

namespace parvelo {

class IAuthPhoneView {
public:
    virtual ~IAuthPhoneView() = default;

    virtual void setContinueButtonState(CTAButtonView::State state) = 0;
};

} // namespace parvelo
