#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsPopoverViewController.h"

#include <functional>

namespace parvelo {

class IPaymentMethodsViewInput {
public:
    virtual ~IPaymentMethodsViewInput() = default;

    virtual void configure(const PaymentMethodsPopoverViewController::Model& model) = 0;
    virtual void showPopover() = 0;
    /// The completion runs once the popover has slid out of view.
    virtual void hidePopover(std::function<void()> completion) = 0;
};

} // namespace parvelo
