/*
 * Fills a button style with the primary button's colours, deriving the pressed background from the
 * normal one. The style's other fields, such as its height and subtitle style, keep their values.
 */
#include "kits/design/buttons/BRMButtonStyle.h"

#include "kits/design/colors/HighlightedColor.h"

namespace parvelo::design {

namespace {

constexpr QColor primaryBackground(0x42, 0x8B, 0xF9);
constexpr QColor disabledBackground(0xF6, 0xF7, 0xF8);
constexpr QColor disabledTitle(0x33, 0x33, 0x33);
constexpr double disabledTitleAlpha = 0.3;

constexpr double lightThreshold = 0.8;
constexpr double lightColorShift = -0.07;
constexpr double darkColorShift = -0.1;

// A colour that counts as light at the 0.8 threshold is shifted by -0.07, and one that does not by
// -0.1.
QColor pressedColor(const QColor& color)
{
    return highlightedVariant(color, isLight(color, lightThreshold) ? lightColorShift : darkColorShift);
}

} // namespace

void BRMButtonStyle::applyPrimaryColors()
{
    // Replaces the whole map, so a colour set earlier for another state, such as selected, is
    // dropped.
    backgroundColors = {
        {ui::ControlState::normal, primaryBackground},
        {ui::ControlState::highlighted, pressedColor(primaryBackground)},
        {ui::ControlState::disabled, disabledBackground},
    };
    titleStyle.colors = {
        {ui::ControlState::normal, Qt::white},
        {ui::ControlState::highlighted, Qt::white},
        {ui::ControlState::disabled, ui::Color(disabledTitle).withAlpha(disabledTitleAlpha)},
    };
}

} // namespace parvelo::design
