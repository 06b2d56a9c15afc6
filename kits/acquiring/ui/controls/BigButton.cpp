/*
 * Keeps the background in step with the button's state, picking the colour anew after the base
 * class has handled a change. While `backgroundColors` is unset, the background stays as it was.
 */
#include "kits/acquiring/ui/controls/BigButton.h"

namespace parvelo::acquiring {

namespace {

constexpr int buttonHeight = 56;
constexpr double buttonCornerRadius = 16;

} // namespace

BigButton::BigButton(QWidget* parent)
    : ui::Button(parent)
{
    setCornerRadius(buttonCornerRadius);
    setFixedHeight(buttonHeight);
}

void BigButton::updateBackgroundColor()
{
    if (!backgroundColors) {
        return;
    }
    // Selected borrows the normal entry, so one stored for selected is not read.
    const auto color =
        backgroundColors->find(state() == ui::ControlState::selected ? ui::ControlState::normal : state());
    setBackgroundColor(color == backgroundColors->end() ? ui::Color() : color->second);
}

void BigButton::stateDidChange()
{
    ui::Button::stateDidChange();
    updateBackgroundColor();
}

} // namespace parvelo::acquiring
