/*
 * Supplies the default answers, looked up through weak pointers at each call, so they turn null or
 * empty once the controller or container has gone.
 */
#include "platform/ui/presentation/PresentationController.h"

#include "platform/ui/screens/ViewController.h"

namespace parvelo::ui {

std::shared_ptr<ViewController> PresentationController::presentingViewController() const
{
    const auto presented = presentedViewController();
    return presented ? presented->presentingViewController() : nullptr;
}

View* PresentationController::presentedView() const
{
    const auto presented = presentedViewController();
    return presented ? presented->view() : nullptr;
}

QRect PresentationController::frameOfPresentedViewInContainerView() const
{
    return m_containerView ? m_containerView->rect() : QRect();
}

void PresentationController::animateAlongsideTransition(AnimationStep step)
{
    // Only queued: `Presentation` takes the list when a transition starts, so a step added later
    // waits for the next one.
    m_alongsideSteps.push_back(std::move(step));
}

} // namespace parvelo::ui
