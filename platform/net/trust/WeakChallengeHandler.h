#pragma once

#include "platform/net/trust/ChallengeHandler.h"

#include <memory>

namespace parvelo::net {

/// Forwards to a handler without keeping it alive, and cancels the challenges that arrive once it is gone.
class WeakChallengeHandler final : public ChallengeHandler {
public:
    explicit WeakChallengeHandler(std::weak_ptr<ChallengeHandler> target);

    void handleChallenge(const AuthChallenge& challenge, ChallengeCompletion completion) override;

private:
    std::weak_ptr<ChallengeHandler> m_target;
};

} // namespace parvelo::net
