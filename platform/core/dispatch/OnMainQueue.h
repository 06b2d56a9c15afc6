#pragma once

#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo {

/// Wraps a callback so that it may be called from any thread and runs on a later turn of the main queue:
///
///     api.load(onMainQueue(ifAlive(m_lifetime, [this](const Result<Order>& order) { show(order); })));
template <class Callback>
[[nodiscard]] auto onMainQueue(Callback callback)
{
    return [callback = std::move(callback)](auto... arguments) {
        DispatchQueue::main().async([callback, ... arguments = std::move(arguments)] { callback(arguments...); });
    };
}

} // namespace parvelo
