/*
 * Animates a view's scale at a constant speed, starting from the current scale so that an
 * interrupted press does not jump.
 */
#include "kits/design/buttons/PressAnimation.h"

#include "platform/ui/animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace parvelo::design {

void animatePress(ui::View& view, bool isPressed, double pressedScale, Seconds duration)
{
    if (pressedScale >= 1) {
        return;
    }
    const double smallest = std::max(pressedScale, 0.0);
    const double from = view.transform().scale;
    const double to = isPressed ? smallest : 1;
    // With a pressed scale of 0.9, growing from 0.95 to 1 takes 0.05 / 0.1, half the duration. The
    // early return above keeps the divisor from being zero.
    const ui::Timing timing{duration * std::abs(to - from) / (1 - smallest), ui::Curve::linear()};
    ui::animateValue(&view, QStringLiteral("scale"), from, to, timing, [&view](double scale) {
        ui::Transform transform = view.transform();
        transform.scale = scale;
        view.setTransform(transform);
    });
}

} // namespace parvelo::design
