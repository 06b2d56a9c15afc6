#pragma once

#include "platform/ui/navigation/NavigationController.h"

namespace parvelo {

/// The navigation controller of every level of the flow, with the product's bar colours.
class GlobalNavigationController : public ui::NavigationController {
public:
    using NavigationController::NavigationController;

protected:
    void viewDidLoad() override;
};

} // namespace parvelo
