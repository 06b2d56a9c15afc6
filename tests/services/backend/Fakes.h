/*
 * Supplies the session, version, anti-fraud, logging and analytics services that the backend tests
 * plug in, and a parser for expected JSON. Answers are set through public fields before a call,
 * and what was recorded is read from public fields afterwards. The session and the anti-fraud fake
 * complete through a dispatch queue, so a caller has to wait for their answers.
 */
#pragma once

#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Session/IAuthDataProvider.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"
#include "ParveloSDK/Telemetry/IAnalyticsBackend.h"
#include "ParveloSDK/Telemetry/SDKEvent.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::test {

/// Hands out `token`; a forced renewal replaces it by `renewed`.
struct FakeSession final : IAuthDataProvider {
    using Token = Result<QString, SessionManagerErrorCode>;

    void withAuthData(bool force, Completion<SessionManagerAuthData, SessionManagerError> completion) override
    {
        forced.push_back(force);
        // The renewal sticks: after one forced call, unforced calls get the renewed token as well.
        token = force ? renewed : token;
        // Token and phone are copied here, so changing the fields later does not alter an answer
        // already queued.
        DispatchQueue::main().async([completion, token = token, phone = phone] {
            if (token) {
                completion(SessionManagerAuthData{*token, phone});
            } else {
                completion(std::unexpected(SessionManagerError(token.error())));
            }
        });
    }

    QString phone;
    Token token;
    Token renewed;
    std::vector<bool> forced;
};

struct FakeVersion final : ISDKVersionService {
    QString sdkVersion() const override { return "1.0.19"; }
};

struct FakeJuicyScore final : IJuicyScoreService {
    void startSessionIdRetrieval() override {}
    void getSessionId(SessionIdCompletion completion) override
    {
        // Binds the id as it is at the time of the call.
        DispatchQueue::global().async(std::bind_front(completion, sessionId));
    }

    // Reset it to play a service that has no id to give.
    std::optional<QString> sessionId = "juicy-1";
};

struct RecordingLog final : ILoggingService {
    void log(const SDKEvent& event, LogSite site) override
    {
        operations.append(site.function.value_or(QString()));
        messages.append(event.message);
        // Runs after the event is recorded and before log returns, so the callback can look at the
        // state at the very moment of logging.
        callIfSet(onEvent, event);
    }
    // Errors share the list with event messages but add nothing to operations, so the two lists
    // match index by index only while no error is logged.
    void logError(const ParveloChainableError& error, LogSite) override { messages.append(error.chainCode()); }

    QStringList messages;
    /// What each event names as its function.
    QStringList operations;
    std::function<void(const SDKEvent&)> onEvent;
};

struct RecordingAnalytics final : IAnalyticsBackend {
    void logEvent(const QString& name, const Json::Object& parameters) override
    {
        events.emplace_back(name, parameters);
    }
    void setUserId(const std::optional<QString>&) override {}
    void setDeviceId(const QString&) override {}

    std::vector<std::pair<QString, Json>> events;
};

// Meant for texts known to be valid: the value is taken without checking that parsing succeeded.
inline Json json(const QByteArray& text)
{
    return Json::parse(text).value();
}

} // namespace parvelo::test
