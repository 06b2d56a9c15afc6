#pragma once

#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/net/trust/AuthChallenge.h"
#include "platform/net/trust/ChallengeHandler.h"

#include <memory>

namespace parvelo::acquiring {

/// Hands the challenges of the acquiring session to the service that decides them.
class URLSessionDelegateImpl final : public net::ChallengeHandler {
public:
    explicit URLSessionDelegateImpl(std::shared_ptr<IURLSessionAuthChallengeService> authChallengeService);

    void handleChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;

private:
    std::shared_ptr<IURLSessionAuthChallengeService> m_authChallengeService;
};

} // namespace parvelo::acquiring
