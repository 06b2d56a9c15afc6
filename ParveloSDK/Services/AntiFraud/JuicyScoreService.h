#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"
#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Seconds.h"

#include <memory>
#include <optional>
#include <variant>

namespace parvelo {

/// Fetches one purchase's session id from the current `AntiFraudClient`. Own it through a `shared_ptr`; once it is
/// gone, waiting callers get no answer.
class JuicyScoreService final : public IJuicyScoreService, public std::enable_shared_from_this<JuicyScoreService> {
public:
    JuicyScoreService(const ParveloPaymentConfiguration& configuration,
                      const std::optional<AntiFraudSettings>& settings,
                      std::shared_ptr<ILoggingService> loggingService);

    void startSessionIdRetrieval() override;

    /// A caller that asks while the retrieval runs is answered only at the deadline, even if the id comes sooner.
    void getSessionId(SessionIdCompletion completion) override;

private:
    struct Idle {};
    struct Retrieving {
        Seconds startUptime;
    };
    struct Retrieved {
        std::optional<QString> sessionId;
    };
    using State = std::variant<Idle, Retrieving, Retrieved>;

    void retrieveOnce();
    void handleClientAnswer(const std::optional<QString>& sessionId, Seconds startUptime);
    void answerByDeadline(const SessionIdCompletion& completion);
    [[nodiscard]] Seconds timeUntilDeadline() const;
    [[nodiscard]] std::optional<QString> sessionId() const;

    const std::shared_ptr<ILoggingService> m_loggingService;
    const std::shared_ptr<AntiFraudClient> m_juicyScore = AntiFraudClient::current().get();
    const DispatchQueue m_updatingQueue;
    /// Touched on the queue only.
    State m_state;
};

} // namespace parvelo
