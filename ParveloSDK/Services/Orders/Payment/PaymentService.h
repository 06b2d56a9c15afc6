#pragma once

#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "ParveloSDK/Services/Orders/Payment/IPaymentService.h"
#include "platform/core/Lifetime.h"

#include <memory>
#include <optional>

namespace parvelo {

class PaymentService final : public IPaymentService {
public:
    PaymentService(std::shared_ptr<IBRKOrderService> orderService, std::shared_ptr<IDemoFlowService> demoFlowService);

    void confirmPayment(const PaymentDetails& details, ConfirmationCompletion completion) override;
    void confirmPaymentFailure(const QString& orderId, const std::optional<QString>& paymentId,
                               const acquiring::PaymentSourceData& paymentSource,
                               FailureCompletion completion) override;

private:
    /// Takes the built report, so that no card data is kept while the order is polled.
    void fillPaymentSuccess(const BRKFillPaymentSuccessRequest& report, const ConfirmationCompletion& completion);
    /// The demo's late success: the order is paid after all, while the customer is told it is pending.
    void settleDemoPayment(BRKFillPaymentSuccessRequest report, const ConfirmationCompletion& completion);
    void resumeUntilFinal(const QString& orderId, int attempt, const ConfirmationCompletion& completion);

    /// Answers if the order has reached a final stage, and starts polling otherwise.
    [[nodiscard]] OrderCompletion finishOrPoll(const QString& orderId, const ConfirmationCompletion& completion);

    std::shared_ptr<IBRKOrderService> m_orderService;
    std::shared_ptr<IDemoFlowService> m_demoFlowService;
    Lifetime m_lifetime;
};

} // namespace parvelo
