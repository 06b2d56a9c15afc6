#include "ParveloSDK/Services/AntiFraud/JuicyScoreService.h"

#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr char queueLabel[] = "bnpl.sdk.JSCR-Q";
constexpr Seconds retrievalTimeout{3.0};

AntiFraudClient::Configuration clientConfiguration(const AntiFraudSettings& settings, bool detectsActiveCall)
{
    return {
        .collectsGeolocation = false,
        .collectsMacAddress = true,
        .collectsDeviceHash = true,
        .resourceBundle = ":/parvelo/ParveloSDK",
        .apiKey = settings.apiKey,
        .domain = settings.domain,
        .collectsHostName = false,
        .detectsActiveCall = detectsActiveCall,
    };
}

} // namespace

JuicyScoreService::JuicyScoreService(const ParveloPaymentConfiguration& configuration,
                                     const std::optional<AntiFraudSettings>& settings,
                                     std::shared_ptr<ILoggingService> loggingService)
    : m_loggingService(std::move(loggingService))
    , m_updatingQueue(DispatchQueue::serial(queueLabel))
{
    m_juicyScore->configure(
        clientConfiguration(settings.value_or(AntiFraudSettings()), configuration.enableCallKitUsage));
    m_juicyScore->setCollectsDeviceUuid(true);
    m_juicyScore->setDebugMode(false);
    m_juicyScore->startPortCollection();
}

void JuicyScoreService::startSessionIdRetrieval()
{
    m_updatingQueue.async(ifAlive(weak_from_this(), [this] { retrieveOnce(); }));
}

void JuicyScoreService::getSessionId(SessionIdCompletion completion)
{
    m_updatingQueue.async(
        ifAlive(weak_from_this(), [this, completion = std::move(completion)] { answerByDeadline(completion); }));
}

void JuicyScoreService::retrieveOnce()
{
    if (!std::holds_alternative<Idle>(m_state)) {
        return;
    }
    const Seconds startUptime = Clock::current()->uptime();
    m_state = Retrieving{startUptime};
    m_juicyScore->requestSessionId(ifAlive(weak_from_this(), [this, startUptime](const std::optional<QString>& id) {
        handleClientAnswer(id, startUptime);
    }));
}

void JuicyScoreService::handleClientAnswer(const std::optional<QString>& sessionId, Seconds startUptime)
{
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::current()->uptime() - startUptime);
    m_loggingService->log(SDKEvents::juicyTokenTime(taken.count()));
    // A client that answers at once does so on the queue; a caller queued behind it must not wait out the deadline.
    m_updatingQueue.runOrAsync(ifAlive(weak_from_this(), [this, sessionId] { m_state = Retrieved{sessionId}; }));
}

void JuicyScoreService::answerByDeadline(const SessionIdCompletion& completion)
{
    const Seconds wait = timeUntilDeadline();
    if (wait > Seconds::zero()) {
        m_updatingQueue.asyncAfter(wait, ifAlive(weak_from_this(), [this, completion] { completion(sessionId()); }));
    } else {
        completion(sessionId());
    }
}

Seconds JuicyScoreService::timeUntilDeadline() const
{
    const auto* retrieving = std::get_if<Retrieving>(&m_state);
    return retrieving ? retrieving->startUptime + retrievalTimeout - Clock::current()->uptime() : Seconds::zero();
}

std::optional<QString> JuicyScoreService::sessionId() const
{
    const auto* retrieved = std::get_if<Retrieved>(&m_state);
    return retrieved ? retrieved->sessionId : std::nullopt;
}

} // namespace parvelo
