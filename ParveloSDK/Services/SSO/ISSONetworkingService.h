#pragma once

#include "ParveloSDK/Services/SSO/SSONetworkingServiceError.h"
#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"
#include "platform/core/Result.h"
#include "platform/net/cookies/HttpCookie.h"

#include <QString>
#include <vector>

namespace parvelo {

/// The client of the token endpoint. Callable from any queue; answers once, later, on the main queue,
/// even if the service is gone by then.
class ISSONetworkingService {
public:
    using TokenResult = Result<SSOTokenResponse, SSONetworkingServiceError>;
    using TokenCompletion = Completion<SSOTokenResponse, SSONetworkingServiceError>;

    virtual ~ISSONetworkingService() = default;

    /// `cookies` are the sign-in page's; only its session cookies are sent.
    virtual void tokenByCode(const QString& code, const QString& codeVerifier,
                             const std::vector<net::HttpCookie>& cookies, TokenCompletion completion) = 0;
    virtual void tokenByRefreshToken(const QString& refreshToken, TokenCompletion completion) = 0;
};

} // namespace parvelo
