#pragma once

#include "platform/net/HttpSessionConfiguration.h"
#include "platform/net/IHttpSession.h"
#include "platform/net/trust/ChallengeHandler.h"

#include <QUrl>
#include <memory>

namespace parvelo::net {

struct SessionContext;

/// An HTTPS client with connections of its own; plain HTTP is never loaded, not even from loopback. Usable from any
/// thread.
///
/// Completions and challenges arrive on the session's serial queue. Running requests outlive the session: they finish
/// and their completions are called. Redirects are followed, without "Authorization" and a hand-set "Cookie" once they
/// leave the origin; a request that would keep its body (307, 308) is not sent on to another origin at all. Nothing
/// is cached, and a request that is not idempotent is never sent twice. Answers may be packed with gzip or DEFLATE,
/// and their bodies are limited once unpacked (`HttpRequest::mostBodyBytes`).
class HttpSession final : public IHttpSession {
public:
    /// The handler is asked about every new TLS connection, and is held strongly: one that owns the session passes a
    /// `WeakChallengeHandler`. Without a handler every challenge gets default handling.
    explicit HttpSession(HttpSessionConfiguration configuration = HttpSessionConfiguration::standard(),
                         std::shared_ptr<ChallengeHandler> challengeHandler = nullptr);

    [[nodiscard]] const HttpSessionConfiguration& configuration() const;

    std::shared_ptr<HttpTask> send(HttpRequest request, Completion<HttpResponse> completion) override;

    /// Connects to the URL's host and shakes hands, challenge included, then hangs up without a byte of HTTP.
    /// Succeeds exactly when a request would have been let through; it never reuses a connection.
    std::shared_ptr<HttpTask> probe(const QUrl& url, Completion<void> completion);

private:
    std::shared_ptr<SessionContext> m_context;
};

} // namespace parvelo::net
