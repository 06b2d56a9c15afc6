#pragma once

#include "platform/ui/presentation/TransitionAnimator.h"

namespace parvelo::ui {

/// Slides the presented view up from below the container's bottom edge, or back down there.
class SlideAnimator : public TransitionAnimator {
public:
    /// The standard modal transition.
    SlideAnimator();
    explicit SlideAnimator(Timing timing);

    [[nodiscard]] Seconds transitionDuration() const override { return m_timing.duration; }
    void animateTransition(const TransitionContext& context) override;

private:
    Timing m_timing;
};

} // namespace parvelo::ui
