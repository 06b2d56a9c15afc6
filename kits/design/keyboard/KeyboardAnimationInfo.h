#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/text/Keyboard.h"

#include <QRect>

namespace parvelo::design {

using ui::KeyboardEvent;

enum class AnimationCurve { easeInOut, easeIn, easeOut, linear };

/// How to animate along with the keyboard.
struct AnimationInfo {
    Seconds duration{0};
    AnimationCurve options = AnimationCurve::easeInOut;

    [[nodiscard]] ui::Timing timing() const;

    bool operator==(const AnimationInfo&) const = default;
};

/// What a keyboard notification says. The frames are in the flow area's coordinates; see `ui::keyboardFrameIn`.
struct KeyboardAnimationInfo {
    Seconds duration{0};
    /// May lie outside the named curves.
    AnimationCurve curve = AnimationCurve::easeInOut;
    QRect beginFrame;
    QRect endFrame;

    [[nodiscard]] static KeyboardAnimationInfo from(const ui::KeyboardNotification& notification);

    /// An unnamed curve becomes the linear one.
    [[nodiscard]] AnimationInfo animationInfo() const;
};

} // namespace parvelo::design
