/*
 * Passes challenges to a handler held weakly; the locked pointer keeps it alive for the length of
 * the call, and a vanished one means an immediate refusal.
 */
#include "platform/net/trust/WeakChallengeHandler.h"

#include <utility>

namespace parvelo::net {

WeakChallengeHandler::WeakChallengeHandler(std::weak_ptr<ChallengeHandler> target)
    : m_target(std::move(target))
{
}

void WeakChallengeHandler::handleChallenge(const AuthChallenge& challenge, ChallengeCompletion completion)
{
    if (const auto target = m_target.lock())
        target->handleChallenge(challenge, std::move(completion));
    else
        completion(ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
}

} // namespace parvelo::net
