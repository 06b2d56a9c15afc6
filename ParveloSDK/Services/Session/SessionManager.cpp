/*
 * Hands out credentials while they are valid and otherwise queues callers behind a single renewal.
 * A plain request is first tried against a guarded ready copy; failing that, it takes a turn on
 * the signing queue, where the held credentials answer it or it joins the waiting list. Results of
 * a renewal or login come back to the signing queue, change the session there and then answer
 * everyone who waits. Replies to `withAuthData` and `authorize` make a last hop to the main queue.
 * State other than the ready copy is used without a lock, so it must stay on the signing queue.
 */
#include "ParveloSDK/Services/Session/SessionManager.h"

#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

#include <chrono>
#include <functional>
#include <utility>

namespace parvelo {

namespace {

using Code = SessionManagerErrorCode;

// The third backend error in a row ends the session; the first two leave it in place.
constexpr int maxRetryCount = 3;
constexpr char missingPhoneNumber[] = "+79xx";

template <class T>
void answerOnMainQueue(Completion<T, SessionManagerError> completion, Result<T, SessionManagerError> result)
{
    DispatchQueue::main().async(
        [completion = std::move(completion), result = std::move(result)] { completion(result); });
}

/// Whether credentials renewed at `renewedAt` still hold, on the current clock.
bool isWithinLifetime(const QDateTime& renewedAt, Seconds lifetime)
{
    // The bound is exclusive: with a lifetime of 60 s, an age of 59,999 ms still holds and one of
    // 60,000 ms does not.
    const std::chrono::milliseconds age(renewedAt.msecsTo(Clock::current()->now()));
    return age < lifetime;
}

} // namespace

SessionManager::SessionManager(std::shared_ptr<INetworkingService> networkingService,
                               std::shared_ptr<ISSOAuthService> ssoAuthService,
                               std::shared_ptr<IAnalyticsBackend> analytics,
                               std::shared_ptr<ILoggingService> loggingService)
    : m_networkingService(std::move(networkingService))
    , m_ssoAuthService(std::move(ssoAuthService))
    , m_analytics(std::move(analytics))
    , m_loggingService(std::move(loggingService))
{
}

void SessionManager::withAuthData(bool force, Completion<SessionManagerAuthData, SessionManagerError> completion)
{
    if (force) {
        // Clearing the copy and counting the call happen in one step, before the call is queued. A
        // plain request made after this therefore finds nothing ready and queues behind the forced
        // one instead of receiving the old token.
        m_ready.with([](Ready& ready) {
            ready.authData.reset();
            ++ready.forcedCallsQueued;
        });
    } else if (auto ready = readyAuthData()) {
        // Saves the calls that most requests make a turn on the signing queue and a wait for the main thread.
        DispatchQueue::main().async(
            ifAlive(weak_from_this(), [completion, ready = *std::move(ready)] { completion(ready); }));
        return;
    }
    // Runs on the signing queue, so the phone number is looked up there, and only the finished
    // answer moves to the main queue.
    const auto answer = ifAlive(weak_from_this(), [this, completion](const CredentialsResult& result) {
        answerOnMainQueue(completion, mapValue(result, std::bind_front(&SessionManager::authData, this)));
    });
    m_signingQueue.async([self = shared_from_this(), force, answer] {
        if (force) {
            // The call has its turn now, so the count drops before `credentials` runs; left
            // raised, it would keep the ready copy from being filled again.
            self->m_ready.with([](Ready& ready) { --ready.forcedCallsQueued; });
        }
        self->credentials(force, answer);
    });
}

void SessionManager::authorize(const ObtainAuthCredentialsParams& params, CredentialsCompletion completion)
{
    const auto finish = ifAlive(weak_from_this(), [this, completion](const LoginResult& login) {
        answerOnMainQueue(completion, finishLogin(login));
    });
    // The service's answer is moved to the signing queue before `finish` touches any state. The
    // queue is captured by value, so the hop itself needs no living manager; `finish` checks for
    // that when it runs.
    m_ssoAuthService->obtainAuthCredentials(params, [queue = m_signingQueue, finish](const LoginResult& login) {
        queue.async([finish, login] { finish(login); });
    });
}

void SessionManager::reset()
{
    // The session goes first, so a waiting caller that asks again from its completion finds no old
    // credentials.
    dropSession();
    const SSOAuthServiceError cause(SSOAuthServiceErrorCode::noRefreshToken);
    answerWaiting(std::unexpected(SessionManagerError(Code::authInvalidated, cause)));
}

void SessionManager::credentials(bool force, CredentialsCompletion completion)
{
    // Must be read before the push below, which makes the list non-empty and so marks a renewal as
    // in flight.
    const bool isRenewing = !m_waiting.empty();
    if (!isRenewing && !force && holdsValidCredentials()) {
        completion(*m_credentials);
        // After the answer, so that a caller who finds it cannot be answered before those who came earlier.
        setReady(ReadyAuthData{authData(*m_credentials), m_credentialsRenewTimestamp,
                               m_credentials->tokenPayload.expiresIn});
        return;
    }
    setReady(std::nullopt);
    // Even a forced call joins a renewal that is already running: three calls during one renewal
    // add three completions but start no second refresh.
    m_waiting.push_back(std::move(completion));
    if (!isRenewing) {
        startRenewal();
    }
}

bool SessionManager::holdsValidCredentials() const
{
    return m_credentials && isWithinLifetime(m_credentialsRenewTimestamp, m_credentials->tokenPayload.expiresIn);
}

std::optional<SessionManagerAuthData> SessionManager::readyAuthData() const
{
    // Works on a copy, so the clock is read outside the guard. An expired copy is left in place
    // and merely ignored.
    const std::optional<ReadyAuthData> ready = m_ready.with([](const Ready& state) { return state.authData; });
    if (!ready || !isWithinLifetime(ready->renewedAt, ready->lifetime)) {
        return std::nullopt;
    }
    return ready->authData;
}

void SessionManager::setReady(std::optional<ReadyAuthData> authData)
{
    m_ready.with([&](Ready& ready) {
        // Clearing is allowed at any time, filling only when no forced call is queued. With one
        // queued, a plain call ahead of it may still be answered from the held credentials, but
        // must not publish them for later calls to pick up.
        if (!authData || ready.forcedCallsQueued == 0) {
            // The swap leaves the old value in the parameter, which is destroyed after `with` has
            // returned.
            std::swap(ready.authData, authData);
        }
    });
}

SessionManagerAuthData SessionManager::authData(const AuthCredentials& credentials) const
{
    return {
        .accessToken = credentials.tokenPayload.accessToken,
        .phoneNumber = m_ssoAuthService->ssoCredentialsStorage()->phoneNumber().value_or(missingPhoneNumber),
    };
}

void SessionManager::startRenewal()
{
    // The number is captured by value at the start. If renewal 5 is running and a reset raises the
    // counter to 6, the late result still carries 5 and is dropped.
    const auto finish = ifAlive(weak_from_this(), [this, number = m_renewalNumber](const RenewalResult& renewal) {
        if (number == m_renewalNumber) {
            finishRenewal(renewal);
        }
    });
    m_ssoAuthService->refreshAuthCredentials([queue = m_signingQueue, finish](const RenewalResult& renewal) {
        queue.async([finish, renewal] { finish(renewal); });
    });
}

void SessionManager::finishRenewal(const RenewalResult& renewal)
{
    if (!renewal) {
        // Runs before the waiting callers are answered, since it may drop the session and it picks
        // the code they receive.
        const Code code = handleRenewalFailure(renewal.error().errorCode());
        answerWaiting(std::unexpected(SessionManagerError(code, renewal.error())));
        return;
    }
    m_refusalsInARow = 0;
    takeCredentials(*renewal);
    answerWaiting(*renewal);
}

SessionManagerErrorCode SessionManager::handleRenewalFailure(SSOAuthServiceErrorCode code)
{
    using enum SSOAuthServiceErrorCode;
    // Only backend errors count, and only in an unbroken run: error, error, other failure, error
    // leaves the count at 1.
    m_refusalsInARow = code == backendError ? m_refusalsInARow + 1 : 0;
    if (code == logoutNeeded || m_refusalsInARow >= maxRetryCount) {
        dropSession();
        return Code::authInvalidated;
    }
    // A missing refresh token also asks for a new sign-in, but does not go through `dropSession`.
    return code == noRefreshToken ? Code::authInvalidated : Code::renewFailed;
}

SessionManager::CredentialsResult SessionManager::finishLogin(const LoginResult& login)
{
    const CredentialsResult result = mapError(login, [](const SSONetworkingServiceError& error) {
        return SessionManagerError(Code::initialAuthFailed, error);
    });
    if (result) {
        takeCredentials(*result);
    }
    // The login's outcome, good or bad, also answers callers who were waiting for a renewal, and
    // outdates that renewal.
    answerWaiting(result);
    return result;
}

void SessionManager::answerWaiting(const CredentialsResult& result)
{
    // Raised before any completion runs, so the result of a renewal still in flight no longer
    // matches.
    ++m_renewalNumber;
    // The list is emptied before the calls. A completion that asks for credentials again then sees
    // no renewal in flight and can start one, and the loop does not run over a vector that is
    // growing.
    for (const CredentialsCompletion& completion : std::exchange(m_waiting, {})) {
        completion(result);
    }
}

void SessionManager::takeCredentials(const AuthCredentials& credentials)
{
    // The ready copy holds the previous token, so it is cleared before the credentials change. It
    // is filled again when a later call is answered from the new ones.
    setReady(std::nullopt);
    m_analytics->setUserId(credentials.tokenPayload.ssoId());
    m_credentials = credentials;
    m_credentialsRenewTimestamp = Clock::current()->now();
    scheduleCredentialsUpdate(credentials.tokenPayload.expiresIn);
}

void SessionManager::scheduleCredentialsUpdate(Seconds after)
{
    // Without a positive lifetime there is nothing to schedule, and a timer left from earlier
    // credentials must not fire for these.
    if (after <= Seconds::zero()) {
        m_renewalTimer.stop();
        return;
    }
    const auto logFailure = [log = m_loggingService](const CredentialsResult& result) {
        if (!result) {
            const SessionManagerError error(Code::scheduledCredentialsUpdateFailed, result.error());
            log->logError(error, LogSite::named("scheduleCredentialsUpdate(after:)"));
        }
    };
    // Forced, because the timer is set for the whole lifetime and the renewal should not depend on
    // the validity check at that moment. No caller waits for this one, so a failure is only
    // logged.
    m_renewalTimer.startOnce(after, ifAlive(weak_from_this(), [this, logFailure] { credentials(true, logFailure); }));
}

// Clears the stored and the held session but answers nobody: callers follow it with
// `answerWaiting`, or waiting completions would stay queued.
void SessionManager::dropSession()
{
    m_networkingService->removeSSOCookies();
    m_ssoAuthService->clear();
    m_renewalTimer.stop();
    setReady(std::nullopt);
    m_credentials.reset();
    m_refusalsInARow = 0;
}

} // namespace parvelo
