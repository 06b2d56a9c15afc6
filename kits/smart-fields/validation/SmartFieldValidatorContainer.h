#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// Applies validators in order, up to the first failure. A message of its own replaces that failure's.
template <class T>
class SmartFieldValidatorContainer : public SmartFieldValidator<T> {
public:
    explicit SmartFieldValidatorContainer(std::vector<ValidatorPtr<T>> validators = {})
        : validators(std::move(validators))
    {
    }

    [[nodiscard]] ValidationResult validate(const T& value) const override
    {
        for (const auto& validator : validators) {
            if (const ValidationResult failure = validator->validate(value)) {
                return this->errorDescription ? ValidationFailure{this->errorDescription} : failure;
            }
        }
        return std::nullopt;
    }

    std::vector<ValidatorPtr<T>> validators;
};

} // namespace parvelo::fields
