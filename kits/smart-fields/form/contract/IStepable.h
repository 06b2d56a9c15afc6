#pragma once

#include <optional>

namespace parvelo::fields {

/// A field of several inputs, which the next button goes through before it leaves the field.
class IStepable {
public:
    virtual ~IStepable() = default;

    /// The position of the input being edited.
    [[nodiscard]] virtual std::optional<int> currentStep() const = 0;
    [[nodiscard]] virtual int stepsCount() const = 0;

    /// Answers whether the next input took the focus.
    virtual bool stepForward() = 0;

    [[nodiscard]] bool canStepForward() const
    {
        const auto step = currentStep();
        return step && *step < stepsCount() - 1;
    }
};

} // namespace parvelo::fields
