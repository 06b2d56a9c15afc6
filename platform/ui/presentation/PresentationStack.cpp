/*
 * Keeps the presentations above a window's root, bottom to top, and runs their transitions one at
 * a time. `present` and `dismiss` update the list and the leaving marks at once, while the
 * transitions wait in a queue; what the list says is thus ahead of what is on screen.
 * `runRequests` starts the request at the front and `finishRequest` ends it, calls its completion
 * and moves on. The object must be held by a `shared_ptr`, since running requests calls
 * `shared_from_this`.
 */
#include "platform/ui/presentation/PresentationStack.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/screens/Stage.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/text/Responder.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <ranges>
#include <utility>

namespace parvelo::ui {

PresentationStack::PresentationStack(Window& window, QWidget* hostWindow)
    : m_window(window)
    , m_stage(new Stage(hostWindow, window))
{
}

QWidget* PresentationStack::area() const
{
    return m_stage ? m_stage->area() : nullptr;
}

std::shared_ptr<Presentation> PresentationStack::presentationOf(const ViewController& controller) const
{
    // A controller can be listed twice, once leaving and once presented again; searching from the
    // top finds the latest.
    for (const auto& presentation : m_presentations | std::views::reverse) {
        if (presentation->controller().get() == &controller)
            return presentation;
    }
    return nullptr;
}

std::shared_ptr<Presentation> PresentationStack::presentationFrom(const ViewController& presenter) const
{
    // Only what came after the presenter's own latest presentation is above it.
    for (const auto& presentation : m_presentations | std::views::reverse) {
        if (presentation->controller().get() == &presenter)
            break;
        if (presentation->presenter().get() == &presenter)
            return presentation;
    }
    return nullptr;
}

std::shared_ptr<ViewController> PresentationStack::topmostStaying() const
{
    for (const auto& presentation : m_presentations | std::views::reverse) {
        // Skips screens already marked, even if their dismissal still waits, so a new screen does
        // not stand on one about to go.
        if (!presentation->isLeaving())
            return presentation->controller();
    }
    return m_window.rootViewController();
}

void PresentationStack::present(std::shared_ptr<ViewController> controller, bool animated, Completion completion)
{
    const auto existing = presentationOf(*controller);
    // A controller that is up and staying is not presented twice, but the completion still gets
    // its turn. One that is leaving may come again: its new presentation queues up behind the
    // dismissal.
    if (m_isClosed || (existing && !existing->isLeaving())) {
        afterTransitions(std::move(completion));
        return;
    }

    controller->m_window = &m_window;
    // The presenter is chosen before the new entry joins the list; afterwards the controller would
    // find itself.
    const auto presentation = std::make_shared<Presentation>(std::move(controller), topmostStaying());
    m_presentations.push_back(presentation);
    enqueue({[=, this](Completion done) { enter(presentation, animated, std::move(done)); }, std::move(completion)});
}

PresentationStack::Presentations PresentationStack::stayingFrom(const ViewController& controller) const
{
    const auto lowest = presentationOf(controller);
    if (!lowest || lowest->isLeaving())
        return {};
    // With A, B, C, D listed and C leaving, asking for B gives B and D.
    Presentations bottomFirst(std::ranges::find(m_presentations, lowest), m_presentations.end());
    std::erase_if(bottomFirst, std::mem_fn(&Presentation::isLeaving));
    return bottomFirst;
}

void PresentationStack::dismiss(const ViewController& controller, bool animated, Completion completion)
{
    Presentations topFirst = stayingFrom(controller);
    if (topFirst.empty()) {
        afterTransitions(std::move(completion));
        return;
    }

    std::ranges::reverse(topFirst);
    // Marked now and not when the transition's turn comes, so a second dismissal finds nothing to
    // do and a following `present` picks a presenter that stays.
    std::ranges::for_each(topFirst, &Presentation::markLeaving);
    enqueue({[=, this](Completion done) { leave(topFirst, animated, std::move(done)); }, std::move(completion)});
}

void PresentationStack::dismissBelowTop(const ViewController& controller, bool animated, Completion completion)
{
    Presentations topFirst = stayingFrom(controller);
    if (topFirst.empty()) {
        afterTransitions(std::move(completion));
        return;
    }
    // With a single screen there is nothing on top to keep, so it is an ordinary dismissal.
    if (topFirst.size() < 2) {
        dismiss(controller, animated, std::move(completion));
        return;
    }
    // The list still runs bottom to top here, so its end is the screen on top. From B, C, D this
    // keeps D and leaves C, B once reversed.
    const std::shared_ptr<Presentation> top = topFirst.back();
    topFirst.pop_back();
    std::ranges::reverse(topFirst);
    std::ranges::for_each(topFirst, &Presentation::markLeaving);
    enqueue(
        {[=, this](Completion done) { leaveBelow(top, topFirst, animated, std::move(done)); }, std::move(completion)});
}

void PresentationStack::afterTransitions(Completion action)
{
    // A running request stays in the queue until it finishes, so an empty queue also means that no
    // transition is under way. Otherwise an entry without a transition holds the action's place in
    // line.
    if (m_requests.empty())
        callIfSet(std::move(action));
    else
        enqueue({nullptr, std::move(action)});
}

void PresentationStack::close()
{
    if (std::exchange(m_isClosed, true))
        return;
    // To the screens' hooks the closing is one more transition, which their requests wait for.
    m_requests.emplace_back();
    // A copy, as `finishLeaving()` removes entries from the member list. It may be empty;
    // `finishLeaving()` reads its last element only while the stack is not closed.
    const Presentations topFirst(m_presentations.rbegin(), m_presentations.rend());
    std::ranges::for_each(topFirst, &Presentation::markLeaving);
    for (const auto& presentation : topFirst)
        presentation->willLeave(false);
    finishLeaving(topFirst);
    // Completions of requests that never ran are called too. The queue is emptied first, so
    // `afterTransitions()` called from one of them acts at once.
    for (const Request& request : std::exchange(m_requests, {}))
        callIfSet(request.completion);
}

void PresentationStack::enqueue(Request request)
{
    m_requests.push_back(std::move(request));
    runRequests();
}

void PresentationStack::runRequests()
{
    // A transition that ends at once gets back here through `finishRequest()`. Returning lets the
    // loop below go on instead of nesting a call for each request.
    if (m_isRunningRequests)
        return;
    // A completion may drop the last outside reference to the stack. Declared before the rollback,
    // this one is released after the flag has been written back.
    const auto self = shared_from_this();
    const QScopedValueRollback running(m_isRunningRequests, true);
    while (!m_isClosed && !m_isInTransition && !m_requests.empty()) {
        m_isInTransition = true;
        // Only the transition is taken out; the request stays at the front with its completion
        // until `finishRequest()`.
        if (const auto transition = std::exchange(m_requests.front().transition, nullptr)) {
            m_stage->setInputBlocked(true);
            transition(ifAlive(weak_from_this(), [this] { finishRequest(); }));
        } else {
            finishRequest();
        }
    }
}

void PresentationStack::finishRequest()
{
    // `close()` empties the queue and calls the completions itself, so a late end must not touch
    // the front.
    if (m_isClosed)
        return;
    Completion completion = std::move(m_requests.front().completion);
    m_requests.pop_front();
    m_isInTransition = false;
    m_stage->setInputBlocked(false);
    // The request is off the queue and the input free before the completion runs, so it may
    // present or dismiss again.
    callOnce(completion);
    // Needed when an animation ends after the loop has returned. If the completion has already
    // started the next transition, this does nothing.
    runRequests();
}

void PresentationStack::enter(const std::shared_ptr<Presentation>& presentation, bool animated, Completion done)
{
    // The backdrop belongs to the stage as a whole: it comes with the lowest presentation and goes
    // with it.
    if (presentation == m_presentations.front())
        m_stage->setBackdropVisible(true, animated);
    endEditing(m_stage);
    // Ending the editing can run code that closes the stack.
    if (!m_isClosed)
        presentation->enter(*m_stage, animated, std::move(done));
}

void PresentationStack::leave(const Presentations& topFirst, bool animated, Completion done)
{
    if (topFirst.back() == m_presentations.front())
        m_stage->setBackdropVisible(false, animated);
    // All are on their way out before the first hands on its focus, which goes to the screen left on show.
    for (const auto& presentation : topFirst)
        presentation->markScreenLeaving();
    for (const auto& presentation : topFirst)
        presentation->willLeave(animated);
    // Only the presenter of the lowest screen comes back into view; the presenters in between are
    // leaving themselves.
    topFirst.back()->presenterWillReappear(animated);
    // Only the screen on top is seen to go: those below it must not show through it as it fades or slides away.
    for (const auto& presentation : topFirst | std::views::drop(1))
        presentation->hideViews();

    // Shared by the copies of the callback. With three screens it goes 3, 2, 1, 0, and only the
    // last one to end finishes the dismissal.
    const auto remaining = std::make_shared<std::size_t>(topFirst.size());
    const auto oneHasLeft = ifAlive(weak_from_this(), [=, this] {
        if (--*remaining > 0)
            return;
        finishLeaving(topFirst);
        done();
    });
    for (const auto& presentation : topFirst)
        presentation->animateOut(animated, oneHasLeft);
}

void PresentationStack::finishLeaving(const Presentations& topFirst)
{
    // Once the screens have gone the focus goes back to where it was, unless the host has put it elsewhere meanwhile,
    // as one may while they slide away.
    const QWidget* focused = m_stage ? m_stage->window()->focusWidget() : nullptr;
    // Read before the views are removed, since hiding them moves the focus.
    const bool isFocusOurs = !focused || focused == m_stage.data() || m_stage->isAncestorOf(focused);
    std::ranges::for_each(topFirst, &Presentation::removeViews);
    if (!m_isClosed) {
        if (topFirst.back() == m_presentations.front())
            m_stage->hide();
        if (isFocusOurs)
            topFirst.back()->restoreFocus();
        topFirst.back()->presenterDidReappear();
    }
    // Each pass covers all the screens before the next begins, so no observer runs while some of
    // them are still listed.
    std::ranges::for_each(topFirst, &Presentation::didLeave);

    for (const auto& presentation : topFirst)
        forget(presentation);
    // By now the controllers are out of the list, so an observer can present one of them again.
    for (const auto& presentation : topFirst)
        presentation->controller()->m_dismissalObservers.notify();
}

void PresentationStack::leaveBelow(const std::shared_ptr<Presentation>& top, const Presentations& topFirst,
                                   bool animated, Completion done)
{
    // The screen on top may have been taken away meanwhile, and then nothing covers them.
    if (top->isLeaving() || std::ranges::find(m_presentations, top) == m_presentations.end()) {
        leave(topFirst, animated, std::move(done));
        return;
    }
    // These screens are covered by the top one, so they go without animation and `done` is called
    // before this returns.
    for (const auto& presentation : topFirst)
        presentation->willLeave(false);
    // Comes before the removal, which detaches the views that it searches for the remembered
    // focus.
    top->replacePresenter(*topFirst.back());
    std::ranges::for_each(topFirst, &Presentation::removeViews);
    std::ranges::for_each(topFirst, &Presentation::didLeave);
    for (const auto& presentation : topFirst)
        forget(presentation);
    for (const auto& presentation : topFirst)
        presentation->controller()->m_dismissalObservers.notify();
    done();
}

void PresentationStack::forget(const std::shared_ptr<Presentation>& presentation)
{
    std::erase(m_presentations, presentation);
    // A controller presented again while its dismissal waited still has an entry and keeps its
    // window.
    if (!presentationOf(*presentation->controller()))
        presentation->controller()->m_window = nullptr;
}

} // namespace parvelo::ui
