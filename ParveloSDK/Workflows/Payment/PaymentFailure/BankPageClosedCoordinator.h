#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentFailureCoordinator.h"

#include <memory>

namespace parvelo {

/// Tells the customer who closed the bank's page that nothing was paid and that the order can be paid again, with the
/// same two ways on as after any other failed payment.
class BankPageClosedCoordinator : public PaymentFailureCoordinator {
public:
    explicit BankPageClosedCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
};

} // namespace parvelo
