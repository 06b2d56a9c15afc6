#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::web {

/// Wraps `body` so that a call, from any thread, runs it on a later turn of the main queue if the owner still lives.
/// That takes it off the engine's stack, where the page must not be destroyed.
template <class Body>
[[nodiscard]] auto deferred(const Lifetime& owner, Body body)
{
    return [guarded = ifAlive(owner, std::move(body))](auto... arguments) {
        DispatchQueue::main().async([guarded, arguments...] { guarded(arguments...); });
    };
}

} // namespace parvelo::web
