#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/ValidationEmptinessPolicy.h"

#include <optional>
#include <utility>

namespace parvelo::fields {

/// The validation settings of one field.
template <class T>
struct ValidationContext {
    /// The rule for a value that is not empty; without one every such value is valid.
    ValidatorPtr<T> validator{};
    /// Read only while `mayBeEmpty` is absent.
    bool canBeEmpty = false;
    std::optional<ValidationEmptinessPolicy> mayBeEmpty{};

    [[nodiscard]] static ValidationContext make(ValidatorPtr<T> validator, const ValidationEmptinessPolicy& policy)
    {
        return {.validator = std::move(validator), .canBeEmpty = policy.allowsEmpty, .mayBeEmpty = policy};
    }

    /// A value counts as empty when it is absent or its text is empty.
    [[nodiscard]] ValidationResult validate(const std::optional<T>& value) const
    {
        if (value && !textOf(*value).isEmpty()) {
            return validator ? validator->validate(*value) : std::nullopt;
        }
        const auto policy = mayBeEmpty.value_or(ValidationEmptinessPolicy{.allowsEmpty = canBeEmpty});
        return policy.allowsEmpty ? ValidationResult() : ValidationFailure{policy.message};
    }
};

} // namespace parvelo::fields
