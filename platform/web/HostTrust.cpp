/*
 * Decides whether a web view may talk to a host, by putting the host's certificate chain to the
 * challenger. `check` probes an origin once and remembers a pass, `appeal` sends a chain the
 * engine rejected to the same handler, and `fetch` uses the same session. Completions pass through
 * `deferred`, so they run on a later main queue turn and are dropped once the owner is gone.
 */
#include "platform/web/HostTrust.h"

#include "platform/core/TransportError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/Origin.h"
#include "platform/web/Deferred.h"

namespace parvelo::web {
namespace {

using net::ChallengeDisposition;

class MainQueueChallengeHandler final : public net::ChallengeHandler {
public:
    MainQueueChallengeHandler(const Lifetime& owner, HostTrust::Challenger challenger)
        : m_owner(owner.watch())
        , m_challenger(std::move(challenger))
    {
    }

    void handleChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override
    {
        DispatchQueue::main().async([owner = m_owner, challenger = m_challenger, challenge, completion] {
            // The owner is looked at on the main queue, just before the call. If it has gone, the
            // challenge is still answered, with a cancel, rather than left open.
            if (owner.expired())
                completion(ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
            else
                challenger(challenge, completion);
        });
    }

private:
    std::weak_ptr<const void> m_owner;
    HostTrust::Challenger m_challenger;
};

Result<void> resolveAppeal(const crypto::Trust& trust, ChallengeDisposition disposition,
                           const std::optional<net::Credential>& credential)
{
    const Result<void> result = net::resolveChallenge(trust, disposition, credential);
    // The engine has already rejected this chain, so default handling that succeeds is not enough:
    // it becomes `serverCertificateUntrusted`, as does `useCredential` without a credential.
    const bool isVouchedFor = disposition == ChallengeDisposition::useCredential && credential;
    if (result && !isVouchedFor)
        return std::unexpected(TransportError{TransportErrorCode::serverCertificateUntrusted});
    return result;
}

} // namespace

HostTrust::HostTrust(Challenger challenger)
    : m_handler(std::make_shared<MainQueueChallengeHandler>(m_lifetime, std::move(challenger)))
    , m_session(net::HttpSessionConfiguration::ephemeral(), m_handler)
{
}

HostTrust::~HostTrust()
{
    for (const auto& [origin, probe] : m_probes)
        probe.task->cancel();
    if (m_fetch)
        m_fetch->cancel();
}

void HostTrust::check(const QUrl& url, Completion<void> completion)
{
    completion = deferred(m_lifetime, std::move(completion));
    const QString origin = net::originOf(url);
    if (url.scheme() != "https" || m_trustedOrigins.contains(origin)) {
        completion({});
        return;
    }

    Probe& probe = m_probes[origin];
    probe.waiting.push_back(std::move(completion));
    // Later checks of the same origin join the one under way: three calls during a handshake make
    // one probe with three waiting completions.
    if (!probe.task) {
        const auto finish = [this, origin](const Result<void>& result) { finishProbe(origin, result); };
        // `deferred` also keeps `finishProbe` from running inside this call, where it would remove
        // the entry that `probe` refers to.
        probe.task = m_session.probe(url, deferred(m_lifetime, finish));
    }
}

void HostTrust::finishProbe(const QString& origin, const Result<void>& result)
{
    if (result)
        m_trustedOrigins.insert(origin);
    // The entry goes whatever the result, and only a pass is remembered, so the next check after a
    // failure starts a new handshake.
    const auto probe = m_probes.extract(origin);
    for (const Completion<void>& completion : probe.mapped().waiting)
        completion(result);
}

void HostTrust::appeal(const QString& host, const crypto::Trust& trust, Completion<void> completion)
{
    const auto answer = [trust, finish = deferred(m_lifetime, std::move(completion))](
                            ChallengeDisposition disposition, const std::optional<net::Credential>& credential) {
        finish(resolveAppeal(trust, disposition, credential));
    };
    m_handler->handleChallenge({.host = host, .serverTrust = trust}, answer);
}

void HostTrust::fetch(const QUrl& url, const std::vector<net::HttpCookie>& cookies,
                      Completion<net::HttpResponse> completion)
{
    // One document is fetched at a time; a new fetch cancels the one before.
    if (m_fetch)
        m_fetch->cancel();
    for (const net::HttpCookie& cookie : cookies)
        m_session.configuration().cookieStore->setCookie(cookie);
    m_fetch =
        m_session.send({.url = url, .mostBodyBytes = mostDocumentBytes}, deferred(m_lifetime, std::move(completion)));
}

bool isRefusal(const Error& error)
{
    using enum TransportErrorCode;
    // `cancelled` counts as a refusal, while a code outside this list, such as `timedOut`, does
    // not.
    for (const TransportErrorCode code : {cancelled, serverCertificateHasBadDate, serverCertificateUntrusted,
                                          serverCertificateHasUnknownRoot, serverCertificateNotYetValid}) {
        if (error.is(TransportError{code}))
            return true;
    }
    return false;
}

} // namespace parvelo::web
