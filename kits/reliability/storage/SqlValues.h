#pragma once

#include "platform/store/Database.h"

#include <optional>
#include <variant>

namespace parvelo::reliability {

/// NULL for an absent value.
template <class T>
[[nodiscard]] store::SqlValue nullable(const std::optional<T>& value)
{
    return value ? store::SqlValue(*value) : store::SqlValue();
}

/// Nothing for NULL and for a value of another type.
template <class T>
[[nodiscard]] std::optional<T> valueAs(const store::SqlValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

} // namespace parvelo::reliability
