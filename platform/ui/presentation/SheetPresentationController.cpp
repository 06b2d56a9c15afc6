/*
 * Builds its views when the presentation begins: a dimming view and a card in the container, and
 * in the card a clipping view that takes over the content. Layout, dimming and dragging all use
 * these, so that step has to come first. Dimming runs alongside the transition, while the card is
 * what gets presented. A drag or Escape ends in `swipeAway`, which has the presented controller
 * dismiss itself.
 */
#include "platform/ui/presentation/SheetPresentationController.h"

#include "platform/core/Callback.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/screens/AreaGeometry.h"
#include "platform/ui/screens/ViewController.h"

#include <algorithm>

namespace parvelo::ui {

namespace {

constexpr double dimmingOpacity = 0.25;

/// A little more than the card's, so that the content's hard edge lies inside the card's smooth one.
constexpr int contentMaskRadius = sheetCornerRadius + 4;

constexpr double closingShareOfHeight = 0.3;
constexpr double closingSpeed = 1000;
constexpr double resistedShareOfDrag = 0.1;
constexpr Seconds returnTime = std::chrono::milliseconds(300);

} // namespace

QRect SheetPresentationController::frameOfPresentedViewInContainerView() const
{
    return containerView()->rect().adjusted(0, sheetTopInset, 0, 0);
}

void SheetPresentationController::presentationTransitionWillBegin()
{
    m_isFirst = isFirst();

    View* content = presentedViewController()->view();
    const Color background = content->backgroundColor();
    // The card takes the content's colour only if that is opaque in both appearances: alphas of 1
    // and 0.5 give 0.5, so the system background is used.
    const bool isContentOpaque = std::min(background.light().alphaF(), background.dark().alphaF()) >= 1;
    m_dimmingView = new View(containerView());
    m_card = new View(containerView());
    m_card->setBackgroundColor(isContentOpaque ? background : colors::systemBackground());
    m_clippingView = new View(m_card);
    content->setParent(m_clippingView);

    m_pan = new PanGestureRecognizer(m_card, [this](PanGestureRecognizer& pan) { handlePan(pan); });
    m_pan->shouldBegin = [this] { return m_pan->isAlong(Qt::Vertical) && m_pan->translation().y() > 0; };
    animateAlongsideTransition([this](double progress) { dim(progress); });
}

void SheetPresentationController::presentationTransitionDidEnd()
{
    // Lets Qt leave out the screens below, which it would otherwise repaint with every change on this one.
    // Not during a transition, which may fade the card.
    m_clippingView->setBackgroundColor(m_card->backgroundColor());
    m_clippingView->setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPresentationController::dismissalTransitionWillBegin()
{
    // From here on a transition may fade the card, so the screens below must be painted again.
    m_clippingView->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pan->remove();
    animateAlongsideTransition([this](double progress) { dim(1 - progress); });
}

void SheetPresentationController::containerViewWillLayoutSubviews()
{
    const QRect bounds(QPoint(), frameOfPresentedViewInContainerView().size());
    // In a 1200 by 900 window the area is 390 by 844, so the card floats and has all corners
    // rounded. Where the area fills the window, only the top ones are.
    const bool isFloating = containerView()->size() != containerView()->window()->size();
    const Corners corners = isFloating ? Corners::all() : Corners::top();

    m_dimmingView->setGeometry(containerView()->rect());
    m_card->setCornerRadius(sheetCornerRadius, corners);
    m_clippingView->setGeometry(bounds);
    m_clippingView->setMask(roundedMask(bounds, contentMaskRadius, corners));
    presentedViewController()->view()->setGeometry(bounds);
}

void SheetPresentationController::presentingViewControllerDidChange()
{
    m_isFirst = isFirst();
    // Clears the shade first, because `dim` does nothing for a first sheet: one that has just
    // become first would otherwise stay dimmed.
    m_dimmingView->setBackgroundColor(Color::gray(0, 0));
    dim(1);
}

bool SheetPresentationController::isFirst() const
{
    // If a root shows A and A shows B, A is first, as the root has no presenter, and B is not.
    const auto presenter = presentingViewController();
    return !presenter || !presenter->presentingViewController();
}

void SheetPresentationController::escapePressed()
{
    if (canSwipeAway())
        swipeAway();
}

void SheetPresentationController::dim(double share)
{
    if (!m_isFirst)
        m_dimmingView->setBackgroundColor(Color::gray(0, dimmingOpacity * share));
}

void SheetPresentationController::handlePan(const PanGestureRecognizer& pan)
{
    const QRect rest = frameOfPresentedViewInContainerView();
    const double distance = std::max(0.0, pan.translation().y());
    if (pan.state() == GestureState::began || pan.state() == GestureState::changed) {
        stopAnimation(m_card, geometryAnimationKey);
        // A sheet that may not be swiped away follows a tenth of the drag: 200 down moves it 20.
        m_card->move(rest.x(), rest.y() + qRound(canSwipeAway() ? distance : distance * resistedShareOfDrag));
        return;
    }

    // With a card 832 high, a drag of 250 is enough, as the limit is 249.6. A shorter one closes
    // too if it is fast enough at the end. A cancelled drag returns the card.
    const bool asksToClose = distance >= rest.height() * closingShareOfHeight || pan.velocity().y() >= closingSpeed;
    if (pan.state() == GestureState::ended && asksToClose && canSwipeAway())
        swipeAway();
    else
        animateGeometry(m_card, rest, {returnTime, Curve::spring(1)});
}

bool SheetPresentationController::canSwipeAway() const
{
    // A screen may have arrived on top in the middle of the drag.
    const auto presented = presentedViewController();
    return !presented->isModalInPresentation() && !presented->presentedViewController();
}

void SheetPresentationController::swipeAway()
{
    const auto presented = presentedViewController();
    presented->dismissFromPresenter(true, [presented] { callIfSet(presented->onDismissedByUser); });
}

} // namespace parvelo::ui
