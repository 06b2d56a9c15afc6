/*
 * Runs one alpha animation whose direction comes from `mode`, not from the context's
 * `isPresenting`, and completes the transition whether or not the animation finished.
 */
#include "platform/ui/presentation/PresentingAnimator.h"

#include "platform/ui/controls/View.h"

namespace parvelo::ui {

namespace {

constexpr Seconds fadeTime = std::chrono::milliseconds(200);

} // namespace

Seconds PresentingAnimator::transitionDuration() const
{
    return fadeTime;
}

void PresentingAnimator::animateTransition(const TransitionContext& context)
{
    // A fade-out starts from whatever alpha the view has.
    if (mode == Mode::present)
        context.presentedView->setAlpha(0);
    animateAlpha(context.presentedView, mode == Mode::present ? 1 : 0, {transitionDuration()},
                 [complete = context.completeTransition](bool) { complete(); });
}

} // namespace parvelo::ui
