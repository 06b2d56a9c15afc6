/*
 * A bar button that pairs the localised close title with the action given by its owner.
 */
#include "ParveloSDK/Theme/Controls/NavigationBarCloseButton.h"

#include "ParveloSDK/Theme/L10n.h"

#include <utility>

namespace parvelo {

NavigationBarCloseButton::NavigationBarCloseButton(std::function<void()> action)
    : BarButtonItem(L10n::commonClose(), std::move(action))
{
}

} // namespace parvelo
