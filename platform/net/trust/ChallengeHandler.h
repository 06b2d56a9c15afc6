#pragma once

#include "platform/net/trust/AuthChallenge.h"

namespace parvelo::net {

/// Decides which servers to trust, for HTTP sessions and web views alike.
class ChallengeHandler {
public:
    virtual ~ChallengeHandler() = default;

    /// Call the completion once, now or later, from any thread. No byte of the request leaves before that; the
    /// request's deadlines keep running.
    virtual void handleChallenge(const AuthChallenge& challenge, ChallengeCompletion completion) = 0;
};

} // namespace parvelo::net
