#pragma once

#include "platform/ui/presentation/TransitionAnimator.h"

namespace parvelo::ui {

/// Fades the presented screen in over the one below, or out again.
class PresentingAnimator : public TransitionAnimator {
public:
    enum class Mode { present = 0, dismiss = 1 };

    [[nodiscard]] Seconds transitionDuration() const override;
    void animateTransition(const TransitionContext& context) override;

    Mode mode = Mode::present;
};

} // namespace parvelo::ui
