#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

enum class PaymentProgressCoordinatorResult {
    paymentSuccess,
    paymentFailure,
    paymentPending,
    orderCancelled,
    changePaymentMethodRequested,
    /// The customer left while the payment was running.
    userClosed,
    authRevoked,
    scoringDenied,
};

/// Pays the order's first part behind the progress screen, and shows the sheet that the outcome calls for.
class PaymentProgressCoordinator : public NavigationCoordinator<PaymentProgressCoordinatorResult> {
public:
    PaymentProgressCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus,
                               BRMAPayMethod analyticsPaymentMethod, acquiring::PaymentSourceData paymentSource);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
    OrderStatus m_orderStatus;
    BRMAPayMethod m_analyticsPaymentMethod;
    acquiring::PaymentSourceData m_paymentSource;
};

} // namespace parvelo
