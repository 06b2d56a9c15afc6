#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Backend/IBRKNetworkingService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderIdHolder.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "ParveloSDK/Services/Orders/IGlobalEventsBus.h"

#include <memory>
#include <optional>

namespace parvelo {

class BRKOrderService final : public IBRKOrderService, public std::enable_shared_from_this<BRKOrderService> {
public:
    struct Dependencies {
        std::shared_ptr<const ParveloPaymentConfiguration> globalConfig;
        std::shared_ptr<IBRKNetworkingService> networkingService;
        std::shared_ptr<IGlobalEventsBus> globalEventBus;
        std::shared_ptr<IJuicyScoreService> juicyScoreService;
        std::shared_ptr<ILoggingService> loggingService;
        std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder;
        std::shared_ptr<IDemoFlowService> demoFlowService;
        /// Told of every order that the backend holds as paid; none for a flow that pays nothing itself.
        std::shared_ptr<PaymentRecords> paymentRecords;
    };

    explicit BRKOrderService(Dependencies dependencies);

    void create(OrderCompletion completion) override;
    void fill(const QString& orderId, const BRKFillContact& contact, const BRKJuicyScoreValues& juicyScore,
              OrderCompletion completion) override;
    void fillPaymentSuccess(const BRKFillPaymentSuccessRequest& request, OrderCompletion completion) override;
    void fillPaymentFailure(const BRKFillPaymentFailureRequest& request, OrderCompletion completion) override;
    void resume(const QString& orderId, OrderCompletion completion) override;
    void complete(const QString& orderId, BRKCompleteRequest::Stage stage, OrderCompletion completion) override;

private:
    void sendCreate(const std::optional<QString>& sessionId, const OrderCompletion& completion);
    void recordCreation(const BRKOrderStatusResponse& order);

    /// Wraps a completion so that it can take the backend client's answer. Whichever call finds the order paid, the
    /// record of its payment has done its work.
    [[nodiscard]] IBRKNetworkingService::OrderCompletion makeOrderStatus(OrderCompletion completion,
                                                                         bool isCreation = false);
    void notePaidOrder(const BRKOrderStatusResponse& order) const;
    /// Also tells the host of a mistake in its data, if the backend names one.
    [[nodiscard]] BRKOrderServiceError mapError(const BRKResponseError& error, bool isCreation);

    Dependencies m_dependencies;
};

} // namespace parvelo
