#pragma once

#include "platform/ui/navigation/BarButtonItem.h"

#include <functional>

namespace parvelo {

/// The text button that closes a flow screen from its navigation bar.
class NavigationBarCloseButton : public ui::BarButtonItem {
public:
    explicit NavigationBarCloseButton(std::function<void()> action = {});
};

} // namespace parvelo
