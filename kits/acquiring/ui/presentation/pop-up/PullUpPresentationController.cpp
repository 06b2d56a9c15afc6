#include "kits/acquiring/ui/presentation/pop-up/PullUpPresentationController.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/presentation/SlideAnimator.h"
#include "platform/ui/screens/ViewController.h"
#include <algorithm>
#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr double topCornerRadius = 12;
constexpr double dimmingAlpha = 0.5;
constexpr std::chrono::milliseconds transitionDuration(350);

ui::Shadow sheetShadow()
{
    return {.opacity = 0.44, .radius = 13, .offset = {0, -6}};
}

std::shared_ptr<ui::TransitionAnimator> makeAnimator()
{
    return std::make_shared<ui::SlideAnimator>(ui::Timing{transitionDuration});
}

} // namespace

std::shared_ptr<PullUpPresentationController> PullUpPresentationController::install(ui::ViewController& presented)
{
    auto presentation = std::make_shared<PullUpPresentationController>();
    presented.setModalPresentationStyle(ui::ModalPresentationStyle::custom);
    presented.setTransitioningDelegate(presentation);
    return presentation;
}

QRect PullUpPresentationController::frameOfPresentedViewInContainerView() const
{
    const QSize container = containerView()->size();
    const int height = std::min(presentedViewController()->preferredContentSize().height(), container.height());
    return {0, container.height() - height, container.width(), height};
}

void PullUpPresentationController::presentationTransitionWillBegin()
{
    const auto onTap = ifAlive(weak_from_this(), [this] { dimmingViewTapped(); });
    m_dimmingView = new DimmingView(dimmingAlpha, onTap, containerView());

    m_wrappingView = new ui::View(containerView());
    m_wrappingView->setCornerRadius(topCornerRadius, ui::Corners::top());
    m_wrappingView->setShadow(sheetShadow());

    m_roundedView = new ui::View(m_wrappingView);
    m_roundedView->setCornerRadius(topCornerRadius, ui::Corners::top());
    m_roundedView->setClipsToBounds(true);
    presentedViewController()->view()->setParent(m_roundedView);

    animateAlongsideTransition(m_dimmingView->fadeIn());
}

void PullUpPresentationController::dismissalTransitionWillBegin()
{
    animateAlongsideTransition(m_dimmingView->fadeOut());
}

void PullUpPresentationController::containerViewWillLayoutSubviews()
{
    const QRect bounds(QPoint(), frameOfPresentedViewInContainerView().size());
    m_dimmingView->setGeometry(containerView()->rect());
    m_roundedView->setGeometry(bounds);
    presentedViewController()->view()->setGeometry(bounds);
}

void PullUpPresentationController::escapePressed()
{
    dimmingViewTapped();
}

std::shared_ptr<ui::PresentationController> PullUpPresentationController::presentationController()
{
    return shared_from_this();
}

std::shared_ptr<ui::TransitionAnimator> PullUpPresentationController::animationControllerForPresented()
{
    return makeAnimator();
}

std::shared_ptr<ui::TransitionAnimator> PullUpPresentationController::animationControllerForDismissed()
{
    return makeAnimator();
}

void PullUpPresentationController::dimmingViewTapped()
{
    const auto presented = presentedViewController();
    if (presented && !presented->isBeingDismissed()) {
        presented->dismissFromPresenter(true, [self = shared_from_this()] { callIfSet(self->cancelCompletion); });
    }
}

} // namespace parvelo::acquiring
