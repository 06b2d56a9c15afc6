#pragma once

#include "platform/ui/animation/Animation.h"

#include <QRect>
#include <functional>

namespace parvelo::ui {

class View;

struct TransitionContext {
    bool isPresenting = true;
    View* containerView = nullptr;

    /// The view that comes or goes. It is in the container already, and is taken out afterwards.
    View* presentedView = nullptr;

    /// Where the presented view rests.
    QRect finalFrame;

    /// Must be called when the animation has ended, finished or not.
    std::function<void()> completeTransition;
};

/// Animates a presentation or a dismissal. A transition without animation does not ask it.
class TransitionAnimator {
public:
    virtual ~TransitionAnimator() = default;

    [[nodiscard]] virtual Seconds transitionDuration() const = 0;
    virtual void animateTransition(const TransitionContext& context) = 0;
};

} // namespace parvelo::ui
