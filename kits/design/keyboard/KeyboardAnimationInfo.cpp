/*
 * Turns a raw keyboard notification into typed values, and these into a timing for animations that
 * run along with the keyboard.
 */
#include "kits/design/keyboard/KeyboardAnimationInfo.h"

namespace parvelo::design {

ui::Timing AnimationInfo::timing() const
{
    switch (options) {
    case AnimationCurve::easeInOut: return {duration, ui::Curve::easeInOut()};
    case AnimationCurve::easeIn: return {duration, ui::Curve::easeIn()};
    case AnimationCurve::easeOut: return {duration, ui::Curve::easeOut()};
    case AnimationCurve::linear: break;
    }
    // Also reached by a value outside the enum, which no case matches.
    return {duration, ui::Curve::linear()};
}

// The curve's number is cast unchecked, so an unnamed one is kept until `animationInfo` replaces
// it.
KeyboardAnimationInfo KeyboardAnimationInfo::from(const ui::KeyboardNotification& notification)
{
    return {
        .duration = Seconds(notification.duration),
        .curve = static_cast<AnimationCurve>(notification.curve),
        .beginFrame = notification.beginFrame,
        .endFrame = notification.endFrame,
    };
}

AnimationInfo KeyboardAnimationInfo::animationInfo() const
{
    // Relies on `easeInOut` being the first enumerator and `linear` the last. A curve of 7 lies
    // outside and becomes linear.
    const bool isNamed = curve >= AnimationCurve::easeInOut && curve <= AnimationCurve::linear;
    return {duration, isNamed ? curve : AnimationCurve::linear};
}

} // namespace parvelo::design
