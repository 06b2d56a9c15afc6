#pragma once

#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "platform/net/cookies/HttpCookie.h"

#include <QString>
#include <vector>

namespace parvelo {

/// After `loadAuthPage`, a screen reports at most one of the other four.
class IAuthSMSCodePresenter {
public:
    virtual ~IAuthSMSCodePresenter() = default;

    virtual void loadAuthPage() = 0;
    virtual void finishAuthorization(const QString& code, const std::vector<net::HttpCookie>& cookies) = 0;
    virtual void finishWithErrorCallback(const SSOCallbackParser::Refusal& refusal) = 0;
    /// The page's callback held neither a code nor an error.
    virtual void finishWithUnreadableCallback() = 0;
    virtual void authPageLoadingFailed() = 0;
};

} // namespace parvelo
