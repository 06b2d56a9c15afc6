/*
 * Runs a tree of screens: it loads a view on first use, passes appearing and disappearing down
 * from parent to child, and hands presentation requests to the window. `m_appearance` moves by a
 * begin call and a later end call, and can turn back between the two. The window is looked up
 * through the outermost container each time, so a contained controller acts with its container's
 * window; a `present` made before there is one waits until this controller next begins to appear.
 * The focus methods choose a main button here or in a child, and ask the stage whether the focus
 * may move there.
 */
#include "platform/ui/screens/ViewController.h"

#include "platform/core/Callback.h"
#include "platform/core/ProgrammingError.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/presentation/PresentationStack.h"
#include "platform/ui/screens/ContainerView.h"
#include "platform/ui/screens/ResizeWatcher.h"
#include "platform/ui/screens/Stage.h"
#include "platform/ui/screens/Window.h"

#include <algorithm>
#include <utility>

namespace parvelo::ui {

namespace {

std::shared_ptr<Presentation> presentationOf(const ViewController& outermost)
{
    const Window* window = outermost.window();
    return window ? window->presentations().presentationOf(outermost) : nullptr;
}

} // namespace

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    // The watcher's callback captures `this`, so it goes before the view is touched.
    m_layoutWatcher.reset();
    // A child may outlive this controller through another shared pointer. Its raw parent pointer
    // is cleared, and its view is taken out, since Qt would otherwise delete that view together
    // with this one. No appearance hook runs here.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
        child->detachView();
    }
    if (m_view) {
        detachView();
        discardAnimations(m_view);
        // Deletion waits for the event loop, as one of the view's own event handlers may still be
        // running further up the stack.
        m_view->deleteLater();
    }
    m_destructionObservers.notify();
}

View* ViewController::view()
{
    loadViewIfNeeded();
    return m_view;
}

void ViewController::loadViewIfNeeded()
{
    if (m_view)
        return;
    // `loadView` must call `setView` before anything in it calls `view()`, which would otherwise
    // load again without end. `viewDidLoad` may use `view()` freely, as `m_view` is set by then.
    loadView();
    if (!m_view)
        programmingError("loadView() has set no view");
    m_layoutWatcher = std::make_unique<ResizeWatcher>(m_view, [this] { viewDidLayoutSubviews(); });
    viewDidLoad();
}

void ViewController::loadView()
{
    setView(new View);
}

void ViewController::setView(View* view)
{
    m_view = view;
    // Only a view without a parent gets the screen's size; one already placed in a widget keeps
    // the size it has.
    if (!view->parentWidget())
        view->resize(screenSize());
}

void ViewController::detachView()
{
    // Without a parent widget, nothing in Qt deletes the view any more; the destructor does.
    if (m_view)
        m_view->setParent(nullptr);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const
{
    for (ViewController* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(ancestor->weak_from_this().lock()))
            return navigation;
    }
    return nullptr;
}

Window* ViewController::window() const
{
    // Only the outermost controller's `m_window` is read; that of a contained one plays no part.
    return outermost().m_window;
}

std::shared_ptr<ViewController> ViewController::parent() const
{
    return m_parent ? m_parent->weak_from_this().lock() : nullptr;
}

const ViewController& ViewController::outermost() const
{
    return m_parent ? m_parent->outermost() : *this;
}

void ViewController::addChild(std::shared_ptr<ViewController> child)
{
    if (child->m_parent == this)
        return;
    // A child of another controller leaves it first, with its disappearance hooks, so it is never
    // in two lists.
    child->removeFromParent();
    child->m_parent = this;
    m_children.push_back(child);
    // Catches the child up without animation. Under an appeared parent it passes through both
    // hooks at once; under one still appearing it only begins, and the parent's end call finishes
    // it.
    child->adoptAppearance(m_appearance);
}

void ViewController::removeFromParent()
{
    if (!m_parent)
        return;
    // The parent's list may hold the last reference, and erasing it would destroy this object in
    // the middle of the method.
    const auto self = shared_from_this();
    std::erase(std::exchange(m_parent, nullptr)->m_children, self);
    adoptAppearance(Appearance::disappeared);
    detachView();
}

std::vector<std::shared_ptr<ViewController>> ViewController::childrenOnShow() const
{
    return m_children;
}

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated, Completion completion)
{
    if (const Window* shownIn = window()) {
        shownIn->presentations().present(std::move(controller), animated, std::move(completion));
        return;
    }
    // The copy holds the controller strongly, so it lives until the request is carried out or this
    // controller goes.
    m_deferredPresentations.emplace_back([=, this] { present(controller, animated, completion); });
}

void ViewController::presentDeferred()
{
    // The list is emptied before the requests run: one that still finds no window queues itself
    // anew in the fresh list, instead of growing the list being walked.
    for (const auto& presentation : std::exchange(m_deferredPresentations, {}))
        presentation();
}

void ViewController::dismiss(bool animated, Completion completion)
{
    // The local shared pointer keeps the presented controller alive during the call that takes it
    // away.
    const auto presented = presentedViewController();
    (presented ? presented.get() : this)->dismissFromPresenter(animated, std::move(completion));
}

void ViewController::dismissFromPresenter(bool animated, Completion completion)
{
    if (const Window* shownIn = window())
        shownIn->presentations().dismiss(outermost(), animated, std::move(completion));
    else
        callIfSet(std::move(completion));
}

void ViewController::dismissBelowTop(bool animated, Completion completion)
{
    if (const Window* shownIn = window())
        shownIn->presentations().dismissBelowTop(outermost(), animated, std::move(completion));
    else
        callIfSet(std::move(completion));
}

void ViewController::afterTransition(Completion action)
{
    if (const Window* shownIn = window())
        shownIn->presentations().afterTransitions(std::move(action));
    else
        callIfSet(std::move(action));
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const
{
    const Window* shownIn = window();
    const auto presentation = shownIn ? shownIn->presentations().presentationFrom(outermost()) : nullptr;
    return presentation ? presentation->controller() : nullptr;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const
{
    const auto presentation = presentationOf(outermost());
    return presentation ? presentation->presenter() : nullptr;
}

std::shared_ptr<ViewController> ViewController::topmostPresentedViewController()
{
    const auto presented = presentedViewController();
    // Follows the chain to its end: if A presents B and B presents C, the answer for A is C. With
    // nothing presented, a contained controller answers with itself, not with its container.
    return presented ? presented->topmostPresentedViewController() : shared_from_this();
}

bool ViewController::isBeingPresented() const
{
    const auto presentation = presentationOf(outermost());
    return presentation && !presentation->hasEntered();
}

bool ViewController::isBeingDismissed() const
{
    const auto presentation = presentationOf(outermost());
    return presentation && presentation->isLeaving();
}

std::shared_ptr<TransitioningDelegate> ViewController::transitioningDelegate()
{
    return m_transitioningDelegate;
}

void ViewController::setTransitioningDelegate(std::shared_ptr<TransitioningDelegate> delegate)
{
    m_transitioningDelegate = std::move(delegate);
}

bool ViewController::isModalInPresentation() const
{
    return m_isModalInPresentation || std::ranges::any_of(childrenOnShow(), &ViewController::isModalInPresentation);
}

void ViewController::setPreferredContentSize(const QSize& size)
{
    // Setting the size it already has causes no new layout.
    if (std::exchange(m_preferredContentSize, size) == size)
        return;
    if (const auto presentation = presentationOf(*this))
        presentation->layout();
}

Control* ViewController::defaultControl() const
{
    return m_defaultControl;
}

void ViewController::setDefaultControl(Control* control)
{
    m_defaultControl = control;
}

Control* ViewController::defaultControlOnShow() const
{
    if (m_defaultControl && m_defaultControl->isVisible() && acceptsInteraction(*m_defaultControl))
        return m_defaultControl;
    for (const auto& child : childrenOnShow()) {
        // A child without a loaded view is skipped, so looking for a button never loads a screen.
        if (Control* control = child->isViewLoaded() ? child->defaultControlOnShow() : nullptr)
            return control;
    }
    return nullptr;
}

bool ViewController::activateDefaultControl()
{
    // Only this controller's own button is considered; `handleReturn` goes on to the children. The
    // tap may take the screen away, so no member is touched after it.
    const QPointer<Control> control = m_defaultControl;
    if (!control || !acceptsInteraction(*control))
        return false;
    // The key is the button's all the same: no other control is to take it meanwhile.
    if (!isInPauseOnShow(*control))
        control->tap();
    return true;
}

namespace {

/// The sheet that holds the widget, if the customer can reach it now: no other lies above it.
ContainerView* reachableSheetOf(QWidget* widget)
{
    ContainerView* sheet = nullptr;
    for (; widget; widget = widget->parentWidget()) {
        // The innermost container is kept while the walk goes on up to the stage, which alone can
        // tell whether another covers it.
        if (!sheet)
            sheet = dynamic_cast<ContainerView*>(widget);
        if (const auto* stage = dynamic_cast<const Stage*>(widget))
            return sheet && stage->isReachable(sheet) ? sheet : nullptr;
    }
    return nullptr;
}

} // namespace

bool ViewController::focusDefaultControl()
{
    ContainerView* sheet = isViewLoaded() ? reachableSheetOf(m_view) : nullptr;
    Control* control = sheet ? defaultControlOnShow() : nullptr;
    if (!control || sheet->isLeaving())
        return false;
    // This is the focus within the sheet's own window, which Qt remembers even while that window
    // is inactive.
    const QWidget* focus = sheet->window()->focusWidget();
    const Stage* stage = stageOf(sheet);
    // A focus inside the sheet moves to the button. One outside stays, unless it is adrift or was
    // merely placed there.
    if (focus && !sheet->isAncestorOf(focus) && !stage->isFocusAdrift() && !stage->isFocusPlaced())
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

void ViewController::settleFocus()
{
    const Stage* stage = isViewLoaded() ? stageOf(m_view) : nullptr;
    if (stage && (stage->isFocusAdrift() || stage->isFocusPlaced()))
        focusDefaultControl();
}

bool ViewController::handleReturn()
{
    if (activateDefaultControl())
        return true;
    // Goes depth first and stops at the first child that takes the key, calling each child's own
    // override.
    return std::ranges::any_of(childrenOnShow(), [](const std::shared_ptr<ViewController>& child) {
        return child->isViewLoaded() && child->handleReturn();
    });
}

Subscription ViewController::observeDismissal(std::function<void()> observer)
{
    return m_dismissalObservers.subscribe(std::move(observer));
}

Subscription ViewController::observeDestruction(std::function<void()> observer)
{
    return m_destructionObservers.subscribe(std::move(observer));
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    const bool isOnShow = m_appearance == Appearance::appearing || m_appearance == Appearance::appeared;
    // A repeated call in the same direction does nothing. The opposite call is let through midway:
    // from appearing, a call with false leads to disappearing, and `viewDidAppear` is then not
    // called.
    if (isOnShow == appearing)
        return;

    // A hook may drop the last other reference to this controller.
    const auto self = shared_from_this();
    loadViewIfNeeded();
    m_appearance = appearing ? Appearance::appearing : Appearance::disappearing;
    m_isAppearanceAnimated = animated;
    if (appearing) {
        viewWillAppear(animated);
        // Waiting requests go out after this controller's `viewWillAppear` and before its children
        // begin.
        presentDeferred();
    } else {
        viewWillDisappear(animated);
    }
    // The list is fetched after the hook and is a copy, so hooks may add or remove children
    // meanwhile. A child added in `viewWillAppear` has already begun and ignores this second call.
    for (const auto& child : childrenOnShow())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    const auto self = shared_from_this();
    if (m_appearance == Appearance::appearing) {
        // The state changes before the hook runs, so a child added in `viewDidAppear` is brought
        // straight to appeared.
        m_appearance = Appearance::appeared;
        viewDidAppear(m_isAppearanceAnimated);
    } else if (m_appearance == Appearance::disappearing) {
        m_appearance = Appearance::disappeared;
        viewDidDisappear(m_isAppearanceAnimated);
    } else {
        return;
    }
    for (const auto& child : childrenOnShow()) {
        // `m_appearance` is read anew for each child. If `viewDidAppear` has already started the
        // way back, the state is disappearing, no child matches, and their end is left to the next
        // end call.
        if (child->isHeadingFor(m_appearance))
            child->endAppearanceTransition();
    }
}

bool ViewController::isHeadingFor(Appearance appearance) const
{
    return (appearance == Appearance::appeared && m_appearance == Appearance::appearing)
           || (appearance == Appearance::disappeared && m_appearance == Appearance::disappearing);
}

void ViewController::adoptAppearance(Appearance appearance)
{
    // Appearing and appeared both begin the same way; only a state of rest is also ended. For
    // example, a child removed while appearing goes to disappearing and at once to disappeared.
    beginAppearanceTransition(appearance == Appearance::appearing || appearance == Appearance::appeared, false);
    if (isHeadingFor(appearance))
        endAppearanceTransition();
}

std::shared_ptr<ViewController> topViewController(std::shared_ptr<ViewController> from)
{
    if (!from)
        return nullptr;
    const auto topmost = from->topmostPresentedViewController();
    const auto navigation = std::dynamic_pointer_cast<NavigationController>(topmost);
    // Presented controllers are followed first, then one navigation controller at the end of the
    // chain. If that has no screen, it is itself the answer.
    return navigation && navigation->topViewController() ? navigation->topViewController() : topmost;
}

} // namespace parvelo::ui
