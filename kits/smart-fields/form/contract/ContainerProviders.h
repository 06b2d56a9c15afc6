#pragma once

#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo::fields {

/// Where a form puts what floats around its fields: the next button, hints, suggestion lists and covers.
class IContainerProvider {
public:
    virtual ~IContainerProvider() = default;

    /// Lists and pickers become children of this controller.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> containerViewController() = 0;

    /// The controller's own view, unless overridden.
    [[nodiscard]] virtual ui::View* containerView()
    {
        const auto controller = containerViewController();
        return controller ? controller->view() : nullptr;
    }
};

/// The role of a screen towards its form.
using ISmartFieldFormContainerProvider = IContainerProvider;

/// The role of a form towards its modules.
using ISmartFieldModuleContainerProvider = IContainerProvider;

} // namespace parvelo::fields
