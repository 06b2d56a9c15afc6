/*
 * Describes a text rule as plain data: the static functions fill a variant, and the type it holds
 * tells a factory which validator to make.
 */
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace parvelo::fields {

/// The description of one text rule.
struct TextValidationType {
    // An absent limit leaves that side open. `IntRange` has the same fields but must stay a
    // separate type, because the type alone selects the rule.
    struct Length {
        std::optional<std::uint64_t> min;
        std::optional<std::uint64_t> max;
    };
    struct Regex {
        QString pattern;
    };
    struct DateMask {
        QString format;
    };
    struct IntRange {
        std::optional<std::uint64_t> min;
        std::optional<std::uint64_t> max;
    };

    [[nodiscard]] static TextValidationType length(std::optional<std::uint64_t> min, std::optional<std::uint64_t> max)
    {
        return {Length{min, max}};
    }

    // Equal limits leave one length, so `exactLength(4)` becomes `Length{4, 4}`.
    [[nodiscard]] static TextValidationType exactLength(std::uint64_t count) { return length(count, count); }
    [[nodiscard]] static TextValidationType regex(QString pattern) { return {Regex{std::move(pattern)}}; }
    [[nodiscard]] static TextValidationType dateMask(QString format) { return {DateMask{std::move(format)}}; }

    [[nodiscard]] static TextValidationType intRange(std::optional<std::uint64_t> min, std::optional<std::uint64_t> max)
    {
        return {IntRange{min, max}};
    }

    // A default-constructed variant holds its first alternative, here a `Length` without limits.
    std::variant<Length, Regex, DateMask, IntRange> rule;
};

} // namespace parvelo::fields
