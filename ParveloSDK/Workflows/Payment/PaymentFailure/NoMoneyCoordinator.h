#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentFailureCoordinator.h"

#include <memory>

namespace parvelo {

/// The sheet offers the same two ways on as that of any other failed payment.
using NoMoneyCoordinatorResult = PaymentFailedCoordinatorResult;

/// Tells the customer that the card was declined for lack of money.
class NoMoneyCoordinator : public PaymentFailureCoordinator {
public:
    explicit NoMoneyCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
};

} // namespace parvelo
