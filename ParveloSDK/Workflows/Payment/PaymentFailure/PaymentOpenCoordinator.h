#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentFailureCoordinator.h"

namespace parvelo {

/// After a paying request whose answer was lost, with the payment still open at the acquirer: nothing has been taken
/// yet, and paying again finishes the same payment, so the money is taken once. It offers another way to pay, or the
/// way back to the shop; it is no failure, since the request may still be acted on.
class PaymentOpenCoordinator : public PaymentFailureCoordinator {
public:
    explicit PaymentOpenCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
};

} // namespace parvelo
