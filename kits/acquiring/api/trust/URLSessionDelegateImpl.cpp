/*
 * Forwards each session challenge unchanged and gives the completion away with it. The service
 * pointer is used without a check, so it must not be null.
 */
#include "kits/acquiring/api/trust/URLSessionDelegateImpl.h"

#include <utility>

namespace parvelo::acquiring {

URLSessionDelegateImpl::URLSessionDelegateImpl(std::shared_ptr<IURLSessionAuthChallengeService> authChallengeService)
    : m_authChallengeService(std::move(authChallengeService))
{
}

void URLSessionDelegateImpl::handleChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion)
{
    m_authChallengeService->didReceiveSessionChallenge(challenge, std::move(completion));
}

} // namespace parvelo::acquiring
