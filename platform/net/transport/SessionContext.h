#pragma once

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/HttpSessionConfiguration.h"
#include "platform/net/transport/ConnectionPool.h"
#include "platform/net/trust/ChallengeHandler.h"

#include <memory>

namespace parvelo::net {

/// What a session shares with its running transfers, which may outlive it.
struct SessionContext {
    const HttpSessionConfiguration configuration;
    const std::shared_ptr<ChallengeHandler> challengeHandler;
    const DispatchQueue queue = DispatchQueue::serial("parvelo.http-session");
    ConnectionPool connections;
};

} // namespace parvelo::net
