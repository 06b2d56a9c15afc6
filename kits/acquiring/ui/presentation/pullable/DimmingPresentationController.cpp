#include "kits/acquiring/ui/presentation/pullable/DimmingPresentationController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/screens/ViewController.h"

namespace parvelo::acquiring {

namespace {

constexpr double dimmingAlpha = 0.4;

} // namespace

DimmingPresentationController::DimmingPresentationController(
    std::weak_ptr<DimmingPresentationControllerDelegate> delegate)
    : m_delegate(std::move(delegate))
{
}

void DimmingPresentationController::presentationTransitionWillBegin()
{
    m_dimmingView =
        new DimmingView(dimmingAlpha, ifAlive(m_lifetime, [this] { dismissTapGestureAction(); }), containerView());
    animateAlongsideTransition(m_dimmingView->fadeIn());
}

void DimmingPresentationController::dismissalTransitionWillBegin()
{
    animateAlongsideTransition(m_dimmingView->fadeOut());
}

void DimmingPresentationController::containerViewWillLayoutSubviews()
{
    m_dimmingView->setGeometry(containerView()->rect());
}

void DimmingPresentationController::escapePressed()
{
    dismissTapGestureAction();
}

void DimmingPresentationController::dismissTapGestureAction()
{
    const auto presented = presentedViewController();
    const auto delegate = m_delegate.lock();
    if (!presented || presented->isBeingDismissed()) {
        return;
    }
    if (delegate && !delegate->dimmingPresentationControllerShouldDismissOnTap()) {
        return;
    }
    presented->dismissFromPresenter(true);
    if (delegate) {
        delegate->dimmingPresentationControllerDidDismissByTap();
    }
}

} // namespace parvelo::acquiring
