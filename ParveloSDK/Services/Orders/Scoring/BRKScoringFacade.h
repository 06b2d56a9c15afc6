#pragma once

#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/Orders/Scoring/IBRKScoringFacade.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "platform/core/Lifetime.h"

#include <QString>

#include <memory>

namespace parvelo {

class BRKScoringFacade final : public IBRKScoringFacade {
public:
    struct Dependencies {
        QString partnerId;
        std::shared_ptr<IBRKOrderService> orderService;
        std::shared_ptr<ILoggingService> loggingService;
        std::shared_ptr<ParveloGeneratedAnalyticsService> analyticsService;
    };

    explicit BRKScoringFacade(Dependencies dependencies);

    void sendScoringForm(const QString& orderId, const ScoringForm& form, const std::optional<QString>& juicySessionId,
                         ScoringCompletion completion) override;
    void resumeOrder(const QString& orderId, ScoringCompletion completion) override;

private:
    using Step = BRKScoringFacadeStageErrorCode;

    [[nodiscard]] OrderCompletion answerHandler(Step step);
    void handleOrder(Step step, const OrderStatus& order);
    void handleFilling(Step step, const std::optional<BRKScoring>& scoring);
    void handleFailure(Step step, const BRKOrderServiceError& error);

    void resume();
    void scheduleResume();

    void succeed(const BRKScoringFacadeSuccess& success, BRMAStage stage);
    void fail(BRKScoringFacadeErrorCode code, Step step, std::optional<Error> cause = std::nullopt);

    Dependencies m_dependencies;
    QString m_orderId;
    /// Set for as long as an operation is in progress.
    ScoringCompletion m_completion;
    Lifetime m_lifetime;
};

} // namespace parvelo
