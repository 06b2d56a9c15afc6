#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/date/DateInterval.h"
#include "kits/smart-fields/validation/date/TimeDirectionValidator.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace parvelo::fields {

/// The description of one date rule, with the message of its failure.
struct DateValidationType {
    using Message = std::optional<QString>;

    struct Age {
        std::uint64_t min = 0;
        std::uint64_t max = 0;
    };

    /// A minimum age also refuses anything older than this.
    static constexpr std::uint64_t greatestAge = 200;

    [[nodiscard]] static DateValidationType minAge(std::uint64_t years, Message message = {})
    {
        return {Age{.min = years, .max = greatestAge}, std::move(message)};
    }

    [[nodiscard]] static DateValidationType maxAge(std::uint64_t years, Message message = {})
    {
        return {Age{.min = 0, .max = years}, std::move(message)};
    }

    [[nodiscard]] static DateValidationType inFuture(Message message = {})
    {
        return {TimeDirection::future, std::move(message)};
    }

    [[nodiscard]] static DateValidationType inPast(Message message = {})
    {
        return {TimeDirection::past, std::move(message)};
    }

    [[nodiscard]] static DateValidationType interval(DateInterval allowed, Message message = {})
    {
        return {std::move(allowed), std::move(message)};
    }

    /// The validator is used as it is, with its own message.
    [[nodiscard]] static DateValidationType custom(ValidatorPtr<QDateTime> validator)
    {
        return {std::move(validator), std::nullopt};
    }

    std::variant<Age, TimeDirection, DateInterval, ValidatorPtr<QDateTime>> rule;
    Message errorDescription;
};

} // namespace parvelo::fields
