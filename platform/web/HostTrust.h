#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Result.h"
#include "platform/net/HttpSession.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace parvelo::web {

/// Which hosts a web view may talk to. The engine never shows a chain that it accepts, so each host is put to the
/// challenge in a handshake of our own. Main thread only; no completion runs within the call that takes it.
class HostTrust {
public:
    using Challenger = std::function<void(const net::AuthChallenge&, net::ChallengeCompletion)>;

    /// The challenger is called on the main thread.
    explicit HostTrust(Challenger challenger);
    ~HostTrust();

    /// Succeeds when the URL's host has passed the challenge, now or earlier, or when the URL is not https.
    void check(const QUrl& url, Completion<void> completion);

    /// Asks about a chain that the engine has rejected. Only "use credential" overrules the engine.
    void appeal(const QString& host, const crypto::Trust& trust, Completion<void> completion);

    /// A document that a page leads to, as a contract of many pages, may be far longer than a service's answer.
    static constexpr qsizetype mostDocumentBytes = defaultUnpackedLimit;

    /// Gets a document over a connection that has itself passed the challenge, of at most `mostDocumentBytes`.
    void fetch(const QUrl& url, const std::vector<net::HttpCookie>& cookies, Completion<net::HttpResponse> completion);

private:
    struct Probe {
        std::shared_ptr<net::HttpTask> task;
        std::vector<Completion<void>> waiting;
    };

    void finishProbe(const QString& origin, const Result<void>& result);

    Lifetime m_lifetime;
    std::shared_ptr<net::ChallengeHandler> m_handler;
    net::HttpSession m_session;
    std::set<QString> m_trustedOrigins;
    std::map<QString, Probe> m_probes;
    std::shared_ptr<net::HttpTask> m_fetch;
};

/// Whether a check failed because the host was turned down, rather than because it could not be reached.
[[nodiscard]] bool isRefusal(const Error& error);

} // namespace parvelo::web
