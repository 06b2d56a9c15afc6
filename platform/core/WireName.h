#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo {

/// The texts that stand for an enum's cases outside the process. Declare the table beside the enum,
/// and the enum can be read from and written to JSON:
///
///     WireNames<Status> wireNames(Status) {
///         return {{Status::paid, "PAID"}, {Status::refused, "REFUSED"}};
///     }
template <class Enum>
using WireNames = std::vector<std::pair<Enum, const char*>>;

template <class Enum>
concept WireEnum = requires(Enum value)
{
    {
        wireNames(value)
        } -> std::convertible_to<WireNames<Enum>>;
};

/// The first name listed for the case; empty if there is none.
template <WireEnum Enum>
[[nodiscard]] QString wireName(Enum value)
{
    for (const auto& [candidate, name] : wireNames(value)) {
        if (candidate == value) {
            return QString::fromUtf8(name);
        }
    }
    return {};
}

template <WireEnum Enum>
[[nodiscard]] std::optional<Enum> fromWireName(const QString& text)
{
    for (const auto& [candidate, name] : wireNames(Enum{})) {
        if (text == QString::fromUtf8(name)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace parvelo
