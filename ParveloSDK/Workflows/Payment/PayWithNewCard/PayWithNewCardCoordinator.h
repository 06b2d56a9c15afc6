#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressCoordinator.h"

#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

namespace design {
class BRMCardInfo;
}

enum class PayWithNewCardCoordinatorResult {
    paymentSuccess,
    paymentFailure,
    paymentPending,
    orderCancelled,
    bankPageClosed,
    changePaymentMethodRequested,
    totalClose,
    authRevoked,
    scoringDenied,
};

/// Takes the data of a card that is not saved, and pays the first part with it.
class PayWithNewCardCoordinator : public NavigationCoordinator<PayWithNewCardCoordinatorResult> {
public:
    PayWithNewCardCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void pay(const design::BRMCardInfo& cardInfo);
    void paymentDidFinish(std::optional<PaymentProgressCoordinatorResult> result);
    /// None keeps the customer on the card screen.
    [[nodiscard]] std::optional<PayWithNewCardCoordinatorResult>
    resultFor(PaymentProgressCoordinatorResult result) const;
    [[nodiscard]] bool hasOtherPaymentMethods() const;

    std::shared_ptr<CommonDIContext> m_di;
    OrderStatus m_orderStatus;
    /// A second tap must not start a second payment.
    bool m_isPaying = false;
};

} // namespace parvelo
