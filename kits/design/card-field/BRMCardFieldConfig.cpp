/*
 * Picks fonts by the screen's width at each call, whereas the margins keep the values they got
 * when the config was created.
 */
#include "kits/design/card-field/BRMCardFieldConfig.h"

#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/screens/Window.h"

namespace parvelo::design {

BRMCardFieldConfig BRMCardFieldConfig::defaults()
{
    // The values come from the member initialisers in the header, which read the screen's width at
    // this moment.
    return {};
}

bool BRMCardFieldConfig::isNarrowScreen()
{
    return ui::screenSize().width() == narrowDeviceWidth;
}

QFont BRMCardFieldConfig::inputFont() const
{
    return isNarrowScreen() ? narrowDeviceFont : font;
}

ui::TextAttributes BRMCardFieldConfig::placeholderAttributes() const
{
    return {.font = isNarrowScreen() ? narrowDevicePlaceholderFont : placeholderFont, .color = placeholderColor};
}

ui::TextAttributes BRMCardFieldConfig::invalidPlaceholderAttributes() const
{
    ui::TextAttributes attributes = placeholderAttributes();
    attributes.color = ui::colors::red();
    return attributes;
}

} // namespace parvelo::design
