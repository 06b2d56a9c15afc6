#pragma once

#include "platform/net/trust/AuthChallenge.h"

namespace parvelo::acquiring {

/// Decides which servers the acquiring session trusts. Calls the completion once, from any thread.
class IURLSessionAuthChallengeService {
public:
    virtual ~IURLSessionAuthChallengeService() = default;

    virtual void didReceiveSessionChallenge(const net::AuthChallenge& challenge,
                                            net::ChallengeCompletion completion) = 0;
};

/// Decides which servers the 3-D Secure web views trust. Calls the completion once, from any thread.
class IWebViewAuthChallengeService {
public:
    virtual ~IWebViewAuthChallengeService() = default;

    virtual void didReceiveWebViewChallenge(const net::AuthChallenge& challenge,
                                            net::ChallengeCompletion completion) = 0;
};

class IAcquiringAuthChallengeService : public IURLSessionAuthChallengeService, public IWebViewAuthChallengeService {};

} // namespace parvelo::acquiring
