#pragma once

#include "ParveloSDK/Services/Backend/BRKEndpoint.h"
#include "ParveloSDK/Services/Session/SessionManagerAuthData.h"
#include "platform/core/WireName.h"
#include "platform/net/HttpRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo {

enum class ParveloHTTPMethod { get, post };

[[nodiscard]] WireNames<ParveloHTTPMethod> wireNames(ParveloHTTPMethod);

/// One call of the backend, before it is addressed and signed.
struct BRKRequest {
    ParveloHTTPMethod method = ParveloHTTPMethod::post;
    BRKEndpoint url = BRKEndpoint::create;
    net::HttpHeaders headers = jsonHeaders();
    /// Written out once: the request is held along the way to the server and again for a retry, and an order's body
    /// grows with its lines.
    std::optional<QByteArray> body;

    [[nodiscard]] static net::HttpHeaders jsonHeaders();

    [[nodiscard]] net::HttpRequest httpRequest(const QUrl& baseUrl, const QString& sdkVersion,
                                               const std::optional<SessionManagerAuthData>& authData) const;
};

} // namespace parvelo
