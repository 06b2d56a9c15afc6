/*
 * Turns the state of a press into a pressed look between 0 and 1. The fade runs on the press's
 * view under a fixed key, by which the next touch can stop it.
 */
#include "kits/smart-fields/form/suggest/GestureAnimation.h"

#include "platform/ui/animation/Animation.h"

#include <chrono>

namespace parvelo::fields {

namespace {

constexpr std::chrono::milliseconds releaseDuration{300};
constexpr auto releaseKey = "release";

} // namespace

void GestureAnimation::animateRelease(const ui::GestureRecognizer& press, const std::function<void(double)>& setPressed)
{
    const ui::GestureState state = press.state();
    if (state == ui::GestureState::ended) {
        ui::animateValue(press.view(), releaseKey, 1, 0, {releaseDuration}, setPressed);
    } else if (state == ui::GestureState::began || state == ui::GestureState::cancelled) {
        // Stopped first, or a fade still running would overwrite the value set next. States not
        // named here leave the look as it is.
        ui::stopAnimation(press.view(), releaseKey);
        setPressed(state == ui::GestureState::began ? 1 : 0);
    }
}

} // namespace parvelo::fields
