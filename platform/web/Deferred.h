#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::web {

/// Wraps `body` so that a call, from any thread, runs it on a later turn of the main queue if the owner still lives.
/// That takes it off the engine's stack, where the page must not be destroyed. What the body captures is released on
/// the main thread, as `onMainQueue` has it.
template <class Body>
[[nodiscard]] auto deferred(const Lifetime& owner, Body body)
{
    return onMainQueue(ifAlive(owner, std::move(body)));
}

} // namespace parvelo::web
