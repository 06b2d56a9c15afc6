#pragma once

#include "platform/net/cookies/HttpCookie.h"

#include <QString>
#include <vector>

namespace parvelo {

/// What a finished SMS step yields.
struct ObtainAuthCredentialsParams {
    /// As the customer entered it.
    QString phoneNumber;
    QString code;
    QString codeVerifier;
    /// Those of the sign-in page.
    std::vector<net::HttpCookie> cookies;
};

} // namespace parvelo
