#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace parvelo {

/// A value or a failure. Fail with `std::unexpected(anyTypedError)`.
template <class T, class E = Error>
using Result = std::expected<T, E>;

/// Receives the outcome of an asynchronous operation, exactly once.
template <class T, class E = Error>
using Completion = std::function<void(Result<T, E>)>;

/// Transforms a success and passes a failure on.
template <class T, class E, class Transform>
[[nodiscard]] auto mapValue(Result<T, E> result, Transform&& transform)
    -> Result<std::remove_cvref_t<std::invoke_result_t<Transform, T>>, E>
{
    if (!result) {
        return std::unexpected(std::move(result).error());
    }
    return std::invoke(std::forward<Transform>(transform), *std::move(result));
}

/// Transforms a failure and passes a success on.
template <class T, class E, class Transform>
[[nodiscard]] auto mapError(Result<T, E> result, Transform&& transform)
    -> Result<T, std::remove_cvref_t<std::invoke_result_t<Transform, E>>>
{
    if (!result) {
        return std::unexpected(std::invoke(std::forward<Transform>(transform), std::move(result).error()));
    }
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return *std::move(result);
    }
}

/// The value, with the reason of a failure dropped.
template <class T, class E>
[[nodiscard]] std::optional<T> toOptional(Result<T, E> result)
{
    if (!result) {
        return std::nullopt;
    }
    return *std::move(result);
}

} // namespace parvelo
