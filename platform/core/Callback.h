#pragma once

#include <functional>
#include <utility>

namespace parvelo {

/// Calls a closure unless it is empty. The closure is copied first, so it may destroy or replace
/// the member it came from.
template <class... Params, class... Args>
void callIfSet(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// Empties `callback` and then calls what it held, if anything: for completions that fire once.
template <class... Params, class... Args>
void callOnce(std::function<void(Params...)>& callback, Args&&... args)
{
    callIfSet(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

} // namespace parvelo
