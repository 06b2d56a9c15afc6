/*
 * Builds a colour on each call: background and primary text come as a pair for the two
 * appearances, the rest as one fixed value.
 */
#include "kits/acquiring/ui/controls/KorvoColors.h"

#include "kits/design/colors/HexColor.h"

namespace parvelo::acquiring {

ui::Color korvo_colors::background()
{
    return design::dynamicColor("#FFFFFF", "#1C1C1E");
}

ui::Color korvo_colors::primaryText()
{
    return design::dynamicColor("#333333", "#F6F7F8");
}

ui::Color korvo_colors::secondaryText()
{
    return ui::Color::rgb(0x9299A2);
}

ui::Color korvo_colors::handle()
{
    return ui::Color::rgb(0xC7C9CC);
}

ui::Color korvo_colors::accent()
{
    // DefaultStyle holds the same yellow separately.
    return ui::Color::rgb(0xFFDD2D);
}

} // namespace parvelo::acquiring
