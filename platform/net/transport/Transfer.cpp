/*
 * Bounds a request by cancellation, a fixed total deadline and an idle deadline that activity
 * moves, and settles whether to trust its server. For that, decideTrust queues the challenge on
 * the session's queue and blocks on a PendingAnswer, which the handler's completion fills;
 * resolveChallenge then turns the answer into a result. The last activity has no lock, so it
 * belongs to the transfer's own thread.
 */
#include "platform/net/transport/Transfer.h"

#include "platform/core/TransportError.h"
#include "platform/net/transport/SessionContext.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace parvelo::net {

namespace {

using std::chrono::steady_clock;

struct ChallengeAnswer {
    ChallengeDisposition disposition;
    std::optional<Credential> credential;
};

/// Carries the first answer to a challenge over to the thread that waits for it.
class PendingAnswer {
public:
    // Later answers are ignored, so a completion called twice cannot change the first decision.
    void deliver(ChallengeAnswer answer)
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_answer)
            m_answer = std::move(answer);
        m_delivered.notify_all();
    }

    std::optional<ChallengeAnswer> await(const std::stop_token& cancellation, Transfer::TimePoint deadline)
    {
        std::unique_lock lock(m_mutex);
        m_delivered.wait_until(lock, cancellation, deadline, [this] { return m_answer.has_value(); });
        return m_answer;
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_delivered;
    std::optional<ChallengeAnswer> m_answer;
};

std::shared_ptr<PendingAnswer> askHandler(const SessionContext& session, const AuthChallenge& challenge)
{
    // Shared with the completion, since a handler may still answer after the waiting transfer has
    // given up.
    auto pending = std::make_shared<PendingAnswer>();
    const ChallengeCompletion completion = [pending](ChallengeDisposition disposition,
                                                     std::optional<Credential> credential) {
        pending->deliver({disposition, std::move(credential)});
    };
    if (const auto handler = session.challengeHandler)
        session.queue.async([handler, challenge, completion] { handler->handleChallenge(challenge, completion); });
    else
        completion(ChallengeDisposition::performDefaultHandling, std::nullopt);
    return pending;
}

} // namespace

// With 60 s in the configuration, a totalTimeout of 90 s still gives 60 s, and one of 20 s gives
// 20 s.
Transfer::Transfer(std::shared_ptr<SessionContext> session, std::chrono::milliseconds idleTimeout,
                   std::optional<std::chrono::milliseconds> totalTimeout)
    : m_session(std::move(session))
    , m_idleTimeout(idleTimeout)
    , m_totalDeadline(steady_clock::now()
                      + std::min(m_session->configuration.totalTimeout,
                                 totalTimeout.value_or(m_session->configuration.totalTimeout)))
    , m_lastActivity(steady_clock::now())
{
}

void Transfer::cancel()
{
    m_cancellation.request_stop();
}

std::optional<int> Transfer::statusCode() const
{
    return m_statusCode.get();
}

std::shared_ptr<SessionContext> Transfer::releaseSession()
{
    // Leaves m_session null; session() and decideTrust dereference it, so neither may be called
    // afterwards.
    return std::exchange(m_session, nullptr);
}

Result<void> Transfer::mayContinue() const
{
    if (m_cancellation.stop_requested())
        return std::unexpected(TransportError{TransportErrorCode::cancelled});
    if (steady_clock::now() >= deadline())
        return std::unexpected(TransportError{TransportErrorCode::timedOut});
    return {};
}

Transfer::TimePoint Transfer::deadline() const
{
    // With 60 s in total and 30 s idle, activity at 10 s gives 40 s, but activity at 50 s gives 60
    // s.
    return std::min(m_totalDeadline, m_lastActivity + m_idleTimeout);
}

void Transfer::noteActivity()
{
    m_lastActivity = steady_clock::now();
}

void Transfer::noteStatusCode(std::optional<int> statusCode)
{
    m_statusCode.set(statusCode);
}

Result<void> Transfer::decideTrust(const QString& host, crypto::CertificateChain presented)
{
    noteActivity();
    const auto trust = crypto::Trust::forServer(std::move(presented), host);
    const auto answer = askHandler(*m_session, {host, trust})->await(cancellation(), deadline());
    // Comes before the answer is looked at, so a cancellation during the wait wins even over an
    // answer that arrived.
    if (auto running = mayContinue(); !running)
        return running;
    if (!answer)
        return std::unexpected(TransportError{TransportErrorCode::timedOut});

    // The time the handler took must not count as idle time for what follows.
    noteActivity();
    return resolveChallenge(trust, answer->disposition, answer->credential);
}

} // namespace parvelo::net
