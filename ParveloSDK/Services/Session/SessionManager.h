#pragma once

#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "ParveloSDK/Telemetry/IAnalyticsBackend.h"
#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/Timer.h"

#include <QDateTime>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo {

/// Decides when the access token is renewed, lets all callers share one renewal, and decides when a
/// failed renewal ends the session. Must be owned by a `std::shared_ptr`.
class SessionManager final : public ISessionManager, public std::enable_shared_from_this<SessionManager> {
public:
    using CredentialsCompletion = Completion<AuthCredentials, SessionManagerError>;

    SessionManager(std::shared_ptr<INetworkingService> networkingService,
                   std::shared_ptr<ISSOAuthService> ssoAuthService, std::shared_ptr<IAnalyticsBackend> analytics,
                   std::shared_ptr<ILoggingService> loggingService);

    [[nodiscard]] DispatchQueue signingQueue() const override { return m_signingQueue; }
    [[nodiscard]] std::shared_ptr<ISSOAuthService> ssoAuthService() const override { return m_ssoAuthService; }

    void withAuthData(bool force, Completion<SessionManagerAuthData, SessionManagerError> completion) override;
    void authorize(const ObtainAuthCredentialsParams& params, CredentialsCompletion completion) override;
    void reset() override;

    /// Call it on `signingQueue`. It answers there too: at once if the held credentials will do.
    void credentials(bool force, CredentialsCompletion completion);

private:
    using CredentialsResult = Result<AuthCredentials, SessionManagerError>;
    using RenewalResult = Result<AuthCredentials, SSOAuthServiceError>;
    using LoginResult = Result<AuthCredentials, SSONetworkingServiceError>;

    /// Credentials that the signing queue has handed out as they were, for as long as they stay valid.
    struct ReadyAuthData {
        SessionManagerAuthData authData;
        QDateTime renewedAt;
        Seconds lifetime;
    };

    struct Ready {
        std::optional<ReadyAuthData> authData;
        /// Forced calls that wait for their turn on the signing queue; none may be overtaken.
        int forcedCallsQueued = 0;
    };

    /// The ready credentials, if they are still valid.
    [[nodiscard]] std::optional<SessionManagerAuthData> readyAuthData() const;
    void setReady(std::optional<ReadyAuthData> authData);

    [[nodiscard]] bool holdsValidCredentials() const;
    [[nodiscard]] SessionManagerAuthData authData(const AuthCredentials& credentials) const;

    void startRenewal();
    void finishRenewal(const RenewalResult& renewal);
    [[nodiscard]] SessionManagerErrorCode handleRenewalFailure(SSOAuthServiceErrorCode code);
    [[nodiscard]] CredentialsResult finishLogin(const LoginResult& login);
    /// Ends the renewal in flight, if any; its own result will be ignored.
    void answerWaiting(const CredentialsResult& result);

    void takeCredentials(const AuthCredentials& credentials);
    void scheduleCredentialsUpdate(Seconds after);
    void dropSession();

    std::shared_ptr<INetworkingService> m_networkingService;
    std::shared_ptr<ISSOAuthService> m_ssoAuthService;
    std::shared_ptr<IAnalyticsBackend> m_analytics;
    std::shared_ptr<ILoggingService> m_loggingService;
    DispatchQueue m_signingQueue = DispatchQueue::serial("bnpl.session_manager.signing_queue");

    // Touched on the signing queue only.
    Timer m_renewalTimer{m_signingQueue};
    /// Not empty exactly while a renewal is in flight.
    std::vector<CredentialsCompletion> m_waiting;
    /// Tells the renewal in flight from those that a reset or a login has overtaken.
    std::uint64_t m_renewalNumber = 0;
    int m_refusalsInARow = 0;
    std::optional<AuthCredentials> m_credentials;
    QDateTime m_credentialsRenewTimestamp;

    /// Set on the signing queue after it has answered with the held credentials, and cleared there before they change,
    /// and at once by a forced call: a call that finds it set needs no turn on the signing queue.
    Guarded<Ready> m_ready;
};

} // namespace parvelo
