/*
 * Keeps a stack of screens and brings the picture into line with it. Every change of the stack
 * goes through setViewControllers, which replaces it at once and calls showTop. That runs
 * transitions until m_shown is the top screen. During a transition m_shown is the screen coming in
 * and m_leaving the one going out, held even if it has left the stack. Before the view is loaded
 * only the stack changes; loadView then shows its top.
 */
#include "platform/ui/navigation/NavigationController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/navigation/NavigationView.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace parvelo::ui {

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> rootViewController)
{
    pushViewController(std::move(rootViewController), false);
}

NavigationController::~NavigationController()
{
    // The bar holds a plain pointer to the shown screen's item, which may not live on after this.
    if (m_navigationView)
        m_navigationView->bar()->setItem(nullptr, false);
    // A screen still on its way out may no longer be in the stack, yet it points to this
    // controller as its parent.
    if (m_leaving && m_leaving->m_parent == this) {
        m_leaving->m_parent = nullptr;
        m_leaving->detachView();
    }
}

std::shared_ptr<ViewController> NavigationController::topViewController() const
{
    return m_children.empty() ? nullptr : m_children.back();
}

void NavigationController::setViewControllers(Stack controllers, bool animated)
{
    // Judged against the old stack, so before the exchange: going from A, B, C to A, B ends on a
    // known screen and counts as back, while a new top counts as forward.
    const bool goesBack = !controllers.empty() && contains(controllers.back());
    for (const auto& controller : controllers)
        controller->m_parent = this;
    for (const auto& previous : std::exchange(m_children, std::move(controllers))) {
        // The screens in the picture keep their parent for now; finishTransition releases the
        // outgoing one.
        if (previous != m_shown && previous != m_leaving)
            release(previous);
    }
    showTop(goesBack ? Direction::back : Direction::forward, animated);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated)
{
    if (contains(controller))
        return;
    Stack stack = m_children;
    stack.push_back(std::move(controller));
    setViewControllers(std::move(stack), animated);
}

void NavigationController::popViewController(bool animated)
{
    if (m_children.size() > 1)
        setViewControllers(Stack(m_children.begin(), m_children.end() - 1), animated);
}

void NavigationController::popToViewController(const std::shared_ptr<ViewController>& controller, bool animated)
{
    const auto position = std::ranges::find(m_children, controller);
    if (position != m_children.end())
        setViewControllers(Stack(m_children.begin(), position + 1), animated);
}

void NavigationController::popToRootViewController(bool animated)
{
    if (!m_children.empty())
        setViewControllers({m_children.front()}, animated);
}

NavigationBar* NavigationController::navigationBar()
{
    loadViewIfNeeded();
    return m_navigationView->bar();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    m_isBarHidden = hidden;
    if (m_navigationView)
        m_navigationView->setBarHidden(hidden);
}

void NavigationController::loadView()
{
    m_navigationView = new NavigationView;
    setView(m_navigationView);
    m_navigationView->setBarHidden(m_isBarHidden);

    const auto pop = ifAlive(weak_from_this(), [this] { popViewController(true); });
    m_navigationView->bar()->onBack = pop;
    m_navigationView->onBackSwipe = pop;
    m_navigationView->shouldBeginBackSwipe = ifAlive(weak_from_this(), [this] { return canPopInteractively(); });
    showTop(Direction::forward, false);
}

NavigationController::Stack NavigationController::childrenOnShow() const
{
    return m_shown ? Stack{m_shown} : Stack{};
}

bool NavigationController::contains(const std::shared_ptr<ViewController>& controller) const
{
    return std::ranges::find(m_children, controller) != m_children.end();
}

void NavigationController::release(const std::shared_ptr<ViewController>& controller)
{
    // The screen may have returned to the stack while it was leaving, or have been given another
    // parent. In both cases its parent stays.
    if (controller->m_parent == this && !contains(controller))
        controller->m_parent = nullptr;
}

/// Catches the picture up with the stack, which the screens' own hooks may change meanwhile.
void NavigationController::showTop(Direction direction, bool animated)
{
    // A hook that changes the stack during a transition gets no nested one; the loop below picks
    // up the new top. With no view this also returns before shared_from_this, which would throw
    // when called from the constructor.
    if (!m_navigationView || m_isChangingScreens)
        return;
    // Hooks may drop the last other reference. Declared before the rollback, this outlives it, so
    // the flag is restored in a living object.
    const auto self = shared_from_this();
    const QScopedValueRollback changing(m_isChangingScreens, true);
    do {
        // A slide still running is completed before the next begins, as there is room for only one
        // outgoing screen.
        finishTransition();
        if (topViewController() != m_shown)
            beginTransition(direction, animated && m_appearance == Appearance::appeared);
    } while (topViewController() != m_shown);
    updateBar();
}

void NavigationController::beginTransition(Direction direction, bool animated)
{
    m_isInTransition = true;
    // Both are set before the hooks run. With A shown and B on top, A becomes m_leaving and B
    // m_shown; an empty stack leaves m_shown null.
    m_leaving = std::exchange(m_shown, topViewController());
    m_navigationView->setScreen(m_shown ? m_shown->view() : nullptr);
    // Moves the bar to the new item while m_leaving still keeps the old one alive.
    updateBar();

    if (m_leaving)
        m_leaving->beginAppearanceTransition(false, animated);
    // The incoming screen starts to appear only if this controller is itself appearing or on show.
    if (m_shown && (m_appearance == Appearance::appearing || m_appearance == Appearance::appeared))
        m_shown->beginAppearanceTransition(true, animated);
    // The callback goes through showTop rather than finishTransition, so that stack changes made
    // by hooks are caught up with there too.
    if (animated)
        m_navigationView->slide(direction == Direction::forward, [this, direction] { showTop(direction, true); });
    if (m_shown)
        m_shown->view()->show();
    if (!animated)
        finishTransition();
}

void NavigationController::finishTransition()
{
    // The flag is cleared before any hook runs, so a second call does nothing.
    if (!std::exchange(m_isInTransition, false))
        return;
    m_navigationView->endSlide();
    // The screen that slid in has come to rest: its pauses on show count from here. The hooks below may take it away.
    m_navigationView->restartInputPauses();
    // Taken out of the member first, so that m_leaving is already null when the hooks run.
    if (const auto leaving = std::exchange(m_leaving, nullptr)) {
        leaving->adoptAppearance(Appearance::disappeared);
        release(leaving);
    }
    if (m_shown && m_shown->isHeadingFor(m_appearance))
        m_shown->endAppearanceTransition();
}

void NavigationController::updateBar()
{
    m_navigationView->bar()->setItem(m_shown ? &m_shown->navigationItem() : nullptr, m_children.size() > 1);
}

bool NavigationController::canPopInteractively() const
{
    // The size check also ensures that there is a top screen to ask below.
    if (!m_isInteractivePopEnabled || m_isBarHidden || m_children.size() < 2)
        return false;
    const NavigationItem& item = topViewController()->navigationItem();
    // The same conditions under which NavigationBar::refresh offers the back button; the two must
    // agree, or the swipe would work where the button is absent.
    return !item.hidesBackButton() && !item.leftBarButtonItem();
}

} // namespace parvelo::ui
