#pragma once

#include "platform/core/ProgrammingError.h"
#include "platform/ui/screens/ViewController.h"
#include <typeinfo>

namespace parvelo::acquiring {

/// The base of a screen whose root view is of its own class. The screen installs that view in `loadView()`.
template <class CustomView, class Base = ui::ViewController>
class CustomViewLoadable : public Base {
public:
    using Base::Base;

    /// Loads the view on first use.
    [[nodiscard]] CustomView* customView()
    {
        ui::View* root = this->view();
        if (auto* typed = dynamic_cast<CustomView*>(root)) {
            return typed;
        }
        programmingError(QStringLiteral("Expected view to be of type %1 but got %2 instead")
                             .arg(typeid(CustomView).name(), typeid(*root).name()));
    }
};

} // namespace parvelo::acquiring
