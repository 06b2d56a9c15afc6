#pragma once

#include "tds/progress/ProgressDialog.h"

#include <memory>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::tds {

/// An indicator of the host's own. `CoveringProgressDialog` does most of the work for one that is a widget.
class ExternalProgressDialog : public ProgressDialog {
public:
    /// The screen that the indicator is shown over.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> hudedController() const = 0;
    virtual void setHudedController(const std::shared_ptr<ui::ViewController>& controller) = 0;

    virtual void internalStartAnimating() = 0;
    virtual void internalStopAnimating() = 0;
};

} // namespace parvelo::tds
