/*
 * Takes one controller onto a stage and off it again: container, presentation controller,
 * transition, focus and the appearance calls of both the controller and its presenter. `enter`
 * does the whole arrival, while leaving is cut into steps that the caller runs in order, from
 * `willLeave` through `animateOut` and `removeViews` to `didLeave`. Two members steer what may
 * still happen: `m_transitionDone` holds the end of a running animation and keeps `layout` from
 * moving the presented view, and `m_areViewsRemoved` stops an arrival or layout after removal.
 */
#include "platform/ui/presentation/Presentation.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/presentation/PresentingAnimator.h"
#include "platform/ui/presentation/SheetPresentationController.h"
#include "platform/ui/presentation/SlideAnimator.h"
#include "platform/ui/presentation/TransitioningDelegate.h"
#include "platform/ui/screens/Stage.h"
#include "platform/ui/screens/ViewController.h"

#include <utility>

namespace parvelo::ui {

namespace {

// Used when no transitioning delegate supplies an animator. The fade is told its direction here;
// the slide gets no mode, only what the transition's context carries, `isPresenting` among it.
std::shared_ptr<TransitionAnimator> standardAnimator(ModalTransitionStyle style, bool presenting)
{
    if (style == ModalTransitionStyle::coverVertical)
        return std::make_shared<SlideAnimator>();
    const auto fade = std::make_shared<PresentingAnimator>();
    fade->mode = presenting ? PresentingAnimator::Mode::present : PresentingAnimator::Mode::dismiss;
    return fade;
}

} // namespace

Presentation::Presentation(std::shared_ptr<ViewController> controller, const std::shared_ptr<ViewController>& presenter)
    : m_controller(std::move(controller))
    , m_presenter(presenter)
{
}

void Presentation::enter(Stage& stage, bool animated, Done done)
{
    // Noted before the container exists, as later steps may move the focus; `restoreFocus()` gives
    // it back.
    m_previousFocus = stage.window()->focusWidget();
    m_container = stage.addContainer();
    // A sheet over a screen may come by itself while the customer is pressing there.
    if (const auto below = presenter(); below && below->presentingViewController())
        m_container->setPausesInputOnShow(true);
    // Some controllers choose their style only while loading.
    m_controller->loadViewIfNeeded();
    // Loading runs the controller's own code, which may lead to `removeViews()`. The arrival then
    // ends here, and `done` is not called.
    if (m_areViewsRemoved)
        return;
    makePresentationController();
    installViews();

    if (const auto below = presenter(); below && m_coversPresenter)
        below->beginAppearanceTransition(false, animated);
    m_controller->beginAppearanceTransition(true, animated);
    // The appearance hooks can have the same effect as loading, so the check is repeated.
    if (m_areViewsRemoved)
        return;
    // Gives the view its resting frame before it is first shown.
    layout();
    m_controller->view()->show();
    m_presentationController->presentedView()->show();

    runTransition(true, animated, [this, done = std::move(done)] {
        didEnter();
        done();
    });
}

void Presentation::makePresentationController()
{
    const ModalPresentationStyle style = m_controller->modalPresentationStyle();
    const auto delegate = m_controller->transitioningDelegate();
    // Only full screen counts as covering. Under a sheet or a custom presentation the presenter
    // gets no appearance calls, even if it is hidden in fact.
    m_coversPresenter = style == ModalPresentationStyle::fullScreen;
    if (style == ModalPresentationStyle::sheet)
        m_presentationController = std::make_shared<SheetPresentationController>();
    else if (style == ModalPresentationStyle::custom && delegate)
        m_presentationController = delegate->presentationController();
    // Catches the other styles, a custom style without a delegate, and a delegate that returns
    // null, so the pointer is set from here on.
    if (!m_presentationController)
        m_presentationController = std::make_shared<PresentationController>();

    // Needed before the first hook runs: the default `presentedView()` finds its view through
    // `m_presented`.
    m_presentationController->m_presented = m_controller;
    m_presentationController->m_containerView = m_container.data();
}

void Presentation::installViews()
{
    // The hook goes first so that the views it adds, such as a dimming view, end up below the
    // presented view, which is raised after it.
    m_presentationController->presentationTransitionWillBegin();
    // The container is on screen already, so Qt does not show new children by itself.
    for (QWidget* child : m_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt sets this attribute once a widget has been shown or hidden explicitly, so a child
        // that the hook hid on purpose stays hidden.
        if (child != m_presentationController->presentedView() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    View* presentedView = m_presentationController->presentedView();
    presentedView->setParent(m_container);
    presentedView->raise();
    layout();

    // The container is deleted later than its views are removed and may outlive this object, hence
    // the weak guards.
    m_container->onLayout = ifAlive(weak_from_this(), [this] { layout(); });
    m_container->onEscape = ifAlive(weak_from_this(), [this] { escapePressed(); });
    m_container->onReturn = ifAlive(weak_from_this(), [this] { returnPressed(); });
}

void Presentation::didEnter()
{
    layout();
    // The pause on show counts from here, where the sheet has come to rest, and not from the start of its slide. The
    // hooks below may take the sheet away again, so it is done before them.
    if (m_container)
        m_container->restartInputPauses();
    m_presentationController->presentationTransitionDidEnd();
    m_controller->endAppearanceTransition();
    if (const auto below = presenter(); below && m_coversPresenter)
        below->endAppearanceTransition();
    // Set after the hooks, which therefore still see `hasEntered()` as false.
    m_hasEntered = true;
    // A screen at rest that nothing on it has taken the focus of starts at its main button, where a reader begins.
    if (Stage* stage = m_container ? stageOf(m_container) : nullptr; stage && stage->isFocusAdrift()) {
        if (Control* control = m_controller->defaultControlOnShow())
            stage->placeFocus(*control);
    }
}

void Presentation::markScreenLeaving()
{
    if (m_container)
        m_container->markLeaving();
}

void Presentation::willLeave(bool animated)
{
    // From here on `returnPressed()` passes nothing to the screen.
    m_isLeaving = true;
    if (m_container) {
        const QWidget* focus = m_container->window()->focusWidget();
        // Has to be read before `withdrawFocusFrom()`, which takes away the very focus it asks
        // about.
        const bool hadFocus = focus && m_container->isAncestorOf(focus);
        withdrawFocusFrom(m_container);
        m_container->markLeaving();
        // The focus goes straight on to the screen that is left on show, where a reader hears it land.
        Control* next = hadFocus ? defaultControlBelow() : nullptr;
        if (Stage* stage = next ? stageOf(m_container) : nullptr)
            stage->placeFocus(*next);
    }
    // `willLeave()` can come twice, as when the stack closes during a dismissal; the exchange lets
    // the hook run once. There is no presentation controller if the arrival never got that far.
    if (m_presentationController && !std::exchange(m_hasBegunToLeave, true))
        m_presentationController->dismissalTransitionWillBegin();
    m_controller->beginAppearanceTransition(false, animated);
}

Control* Presentation::defaultControlBelow() const
{
    const auto below = presenter();
    // Asks only a loaded view, so that looking for a control does not load a screen.
    Control* control = below && below->isViewLoaded() ? below->defaultControlOnShow() : nullptr;
    if (!control || !m_container)
        return nullptr;
    // Only a control on a screen of the same stage that stays on show, not one of the host's or of a screen that
    // leaves too.
    const Stage* stage = stageOf(m_container);
    // The nearest container around the control decides, and the walk goes no further up.
    for (QWidget* around = control->parentWidget(); around; around = around->parentWidget()) {
        if (auto* container = dynamic_cast<ContainerView*>(around))
            return container != m_container && !container->isLeaving() && stageOf(container) == stage ? control
                                                                                                      : nullptr;
    }
    return nullptr;
}

void Presentation::presenterWillReappear(bool animated)
{
    if (const auto below = presenter(); below && m_coversPresenter)
        below->beginAppearanceTransition(true, animated);
}

void Presentation::animateOut(bool animated, Done done)
{
    // After removal `done` is dropped rather than called.
    if (!m_areViewsRemoved)
        runTransition(false, animated, std::move(done));
}

void Presentation::removeViews()
{
    // Set before anything else, so that a second call returns and a `layout()` set off by the
    // steps below does nothing.
    if (std::exchange(m_areViewsRemoved, true))
        return;
    // An arrival or dismissal cut short here loses its end callback.
    m_transitionDone = nullptr;
    if (m_presentationController)
        m_presentationController->dismissalTransitionDidEnd();
    if (!m_container)
        return;

    m_container->hide();
    // Qt deletes children with their parent, so the controller's view is detached before the
    // container goes. Its animations are stopped before alpha is reset, or a running fade could
    // overwrite the 1 and the view would come back half transparent when presented again.
    if (View* view = m_controller->m_view) {
        m_controller->detachView();
        stopAnimation(view, alphaAnimationKey);
        stopAnimation(view, geometryAnimationKey);
        view->setAlpha(1);
    }
    discardAnimations(m_container);
    // Deferred because removal may be set off from within one of the container's own callbacks,
    // such as `onEscape`.
    m_container->deleteLater();
}

void Presentation::hideViews()
{
    if (m_container)
        m_container->hide();
}

void Presentation::presenterDidReappear()
{
    if (const auto below = presenter(); below && m_coversPresenter)
        below->endAppearanceTransition();
}

void Presentation::didLeave()
{
    m_controller->endAppearanceTransition();
}

void Presentation::replacePresenter(const Presentation& leaving)
{
    // If B stands on A and C on B, and B leaves, C now stands on A.
    m_presenter = leaving.m_presenter;
    // A focus remembered inside the leaving container is about to vanish, so the one that the
    // leaving presentation remembered is taken over. This needs the leaving views still in place,
    // so it must run before their `removeViews()`.
    if (!m_previousFocus || (leaving.m_container && leaving.m_container->isAncestorOf(m_previousFocus)))
        m_previousFocus = leaving.m_previousFocus;
    if (m_presentationController)
        m_presentationController->presentingViewControllerDidChange();
    const auto below = presenter();
    if (!below)
        return;
    // Sets the new presenter's state without a transition. If a full-screen B leaves from between
    // A and a sheet C, A counts as appeared; if C covers, A counts as disappeared; if neither
    // covers, nothing changes.
    if (m_coversPresenter)
        below->adoptAppearance(ViewController::Appearance::disappeared);
    else if (leaving.m_coversPresenter)
        below->adoptAppearance(ViewController::Appearance::appeared);
}

void Presentation::restoreFocus()
{
    // The widget may have been deleted or blocked since it was remembered.
    if (m_previousFocus && acceptsInteraction(*m_previousFocus))
        m_previousFocus->setFocus();
}

void Presentation::layout()
{
    if (!m_presentationController || m_areViewsRemoved || !m_presentationController->presentedView())
        return;
    m_presentationController->containerViewWillLayoutSubviews();
    // During a transition the animator moves the presented view, and setting its frame here would
    // fight it. The surrounding views are still placed by the hook above.
    if (!m_transitionDone)
        m_presentationController->presentedView()->setGeometry(
            m_presentationController->frameOfPresentedViewInContainerView());
}

std::shared_ptr<TransitionAnimator> Presentation::animator(bool presenting) const
{
    std::shared_ptr<TransitionAnimator> custom;
    if (const auto delegate = m_controller->transitioningDelegate())
        custom = presenting ? delegate->animationControllerForPresented() : delegate->animationControllerForDismissed();
    return custom ? custom : standardAnimator(m_controller->modalTransitionStyle(), presenting);
}

void Presentation::runTransition(bool presenting, bool animated, Done done)
{
    // Kept in a member so that the animator lives as long as its animation.
    m_animator = animated ? animator(presenting) : nullptr;
    animateAlongside(m_animator ? m_animator->transitionDuration() : Seconds::zero());
    if (!m_animator) {
        // Without an animator the end comes at once, before this method returns.
        done();
        return;
    }

    // Stored first, since an animator may complete within the call below.
    m_transitionDone = std::move(done);
    m_animator->animateTransition({
        .isPresenting = presenting,
        .containerView = m_container,
        .presentedView = m_presentationController->presentedView(),
        .finalFrame = m_presentationController->frameOfPresentedViewInContainerView(),
        .completeTransition = ifAlive(weak_from_this(), [this] { callOnce(m_transitionDone); }),
    });
}

void Presentation::animateAlongside(Seconds duration)
{
    // Taking the steps out of the list keeps those of the arrival from running again with the
    // dismissal.
    const auto runSteps = [steps = std::exchange(m_presentationController->m_alongsideSteps, {})](double progress) {
        for (const AnimationStep& step : steps)
            step(progress);
    };
    // Puts the steps at their start values at once, without waiting for the animation's first
    // tick.
    runSteps(0);
    animate(m_container, "alongside", {duration}, runSteps);
}

/// A screen that takes no input takes no keys either, be it only the one on top of a navigation controller.
void Presentation::escapePressed()
{
    const auto top = topViewController(m_controller);
    // The screen is asked first; the presentation controller hears of the key only if the screen
    // did not handle it.
    if (acceptsInteraction(*top->view()) && !top->handleEscape())
        m_presentationController->escapePressed();
}

void Presentation::returnPressed()
{
    const auto top = topViewController(m_controller);
    if (!m_isLeaving && acceptsInteraction(*top->view()))
        top->handleReturn();
}

} // namespace parvelo::ui
