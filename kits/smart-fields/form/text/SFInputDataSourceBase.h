#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// An input that takes the keyboard's place, as far as it does not depend on the type of its values.
class SFInputDataSource {
public:
    virtual ~SFInputDataSource() = default;

    virtual void dismiss() {}

    /// None when the input has no fixed height.
    [[nodiscard]] virtual std::optional<int> customInputHeight() const { return std::nullopt; }

    /// The controller that shows the input; the form does not cover its view.
    std::shared_ptr<ui::ViewController> container;
};

/// The base of the inputs from which the customer picks a `Value` instead of typing it.
template <class Value>
class SFInputDataSourceBase : public SFInputDataSource {
public:
    using Completion = std::function<void(std::optional<Value>)>;

    virtual void present(ISmartFieldModule& /*field*/, Completion /*completion*/) {}
};

} // namespace parvelo::fields
