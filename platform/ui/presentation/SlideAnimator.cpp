/*
 * Animates the view's geometry between its resting frame and a place just below the container, and
 * completes the transition however the animation ends.
 */
#include "platform/ui/presentation/SlideAnimator.h"

#include "platform/ui/controls/View.h"

namespace parvelo::ui {

namespace {

constexpr Seconds standardDuration = std::chrono::milliseconds(400);

} // namespace

SlideAnimator::SlideAnimator()
    : SlideAnimator({standardDuration, Curve::spring(1)})
{
}

SlideAnimator::SlideAnimator(Timing timing)
    : m_timing(std::move(timing))
{
}

void SlideAnimator::animateTransition(const TransitionContext& context)
{
    View* view = context.presentedView;
    QRect offScreen = view->geometry();
    // Size and horizontal position stay: in a container 844 high, a top of 12 becomes 844.
    offScreen.moveTop(context.containerView->height());
    if (context.isPresenting)
        view->setGeometry(offScreen);
    animateGeometry(view, context.isPresenting ? context.finalFrame : offScreen, m_timing,
                    [complete = context.completeTransition](bool) { complete(); });
}

} // namespace parvelo::ui
