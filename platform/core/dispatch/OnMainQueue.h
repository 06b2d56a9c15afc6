#pragma once

#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>
#include <utility>

namespace parvelo {

/// Holds `value` for as long as any copy of the pointer lives, and lets go of it on the main thread: where the last
/// copy goes on another thread, the value is released on a later turn of the main queue. For what a closure captures
/// that belongs to the main thread, such as a claim or a screen, when the closure is handed to another thread.
template <class Value>
[[nodiscard]] std::shared_ptr<const Value> releasedOnMainQueue(Value value)
{
    return std::shared_ptr<const Value>(new Value(std::move(value)), [](const Value* held) {
        if (isMainThread()) {
            delete held;
            return;
        }
        // Moved on whole: nothing of it is left to go on this thread.
        DispatchQueue::main().async([held = std::shared_ptr<const Value>(held)] {});
    });
}

/// Wraps a callback so that it may be called from any thread and runs on a later turn of the main queue:
///
///     api.load(onMainQueue(ifAlive(m_lifetime, [this](const Result<Order>& order) { show(order); })));
///
/// The callback, and whatever it captures, is released on the main thread too, though the thread that calls the
/// wrapper lets go of its copy after the call has run there.
template <class Callback>
[[nodiscard]] auto onMainQueue(Callback callback)
{
    return [callback = releasedOnMainQueue(std::move(callback))](auto... arguments) {
        DispatchQueue::main().async([callback, ... arguments = std::move(arguments)] { (*callback)(arguments...); });
    };
}

} // namespace parvelo
