#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/Result.h"
#include "platform/crypto/Certificate.h"
#include "platform/net/HttpTask.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

namespace parvelo::net {

struct SessionContext;

/// One request from its start to its result, across redirects: whether it may go on, and for how long. Only the
/// operations of `HttpTask` may be called from other threads than the transfer's own.
class Transfer final : public HttpTask {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// A `totalTimeout` shortens the session's own.
    Transfer(std::shared_ptr<SessionContext> session, std::chrono::milliseconds idleTimeout,
             std::optional<std::chrono::milliseconds> totalTimeout = std::nullopt);

    void cancel() override;
    std::optional<int> statusCode() const override;

    [[nodiscard]] SessionContext& session() const { return *m_session; }

    /// Ends the transfer's hold on its session, so that a handle which the caller keeps holds nothing else alive.
    std::shared_ptr<SessionContext> releaseSession();

    /// Fails once the transfer is cancelled or past its deadline.
    [[nodiscard]] Result<void> mayContinue() const;
    [[nodiscard]] TimePoint deadline() const;
    [[nodiscard]] std::stop_token cancellation() const { return m_cancellation.get_token(); }

    /// Starts the idle time anew.
    void noteActivity();
    void noteStatusCode(std::optional<int> statusCode);

    /// Puts the server's chain to the session's challenge handler and blocks until it answers or the transfer must end.
    [[nodiscard]] Result<void> decideTrust(const QString& host, crypto::CertificateChain presented);

private:
    std::shared_ptr<SessionContext> m_session;
    const std::chrono::milliseconds m_idleTimeout;
    const TimePoint m_totalDeadline;
    TimePoint m_lastActivity;
    std::stop_source m_cancellation;
    Guarded<std::optional<int>> m_statusCode;
};

} // namespace parvelo::net
