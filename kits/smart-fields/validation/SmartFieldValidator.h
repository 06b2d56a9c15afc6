#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

struct ValidationFailure {
    /// Without a message a field is invalid, but says nothing.
    std::optional<QString> message{};

    bool operator==(const ValidationFailure&) const = default;
};

/// No failure means valid.
using ValidationResult = std::optional<ValidationFailure>;

/// A rule for the value of a field.
template <class T>
class SmartFieldValidator {
public:
    virtual ~SmartFieldValidator() = default;

    [[nodiscard]] virtual ValidationResult validate(const T& value) const = 0;

    /// The message of every failure from now on.
    std::optional<QString> errorDescription;

protected:
    [[nodiscard]] ValidationResult validIf(bool holds) const
    {
        return holds ? ValidationResult() : ValidationFailure{errorDescription};
    }
};

template <class T>
using ValidatorPtr = std::shared_ptr<SmartFieldValidator<T>>;

} // namespace parvelo::fields
