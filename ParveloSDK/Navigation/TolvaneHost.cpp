#include "ParveloSDK/Navigation/TolvaneHost.h"

#include "ParveloSDK/Navigation/ISaysWhatItWaitsFor.h"
#include "ParveloSDK/Theme/Controls/NavigationBarCloseButton.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProgrammingError.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/screens/Stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace parvelo {

namespace {

constexpr Seconds startDelayAfterPop = std::chrono::milliseconds(250);

bool isPush(const StartRequest& request, const std::shared_ptr<ui::ViewController>& top)
{
    const auto& target = request.navigationController;
    return target && (target == top || target == top->navigationController());
}

/// False where the screen shows no close of its own: then it takes no input at all.
bool offerClose(ui::ViewController& held, const std::function<void()>& close)
{
    const auto* stack = dynamic_cast<const ui::NavigationController*>(&held);
    const auto screen = stack ? stack->topViewController() : nullptr;
    if (!screen || !close)
        return false;
    ui::NavigationItem& item = screen->navigationItem();
    const auto closeItem = std::dynamic_pointer_cast<NavigationBarCloseButton>(item.rightBarButtonItem());
    if (!closeItem)
        return false;
    screen->view()->setUserInteractionEnabled(false);
    item.setHidesBackButton(true);
    if (const auto& left = item.leftBarButtonItem())
        left->setEnabled(false);
    // A screen may have let go of its close while it was busy with what has brought the flow on.
    closeItem->onTap = close;
    closeItem->setEnabled(true);
    return true;
}

bool isInDismissal(const ui::ViewController& presenter)
{
    const auto presented = presenter.presentedViewController();
    return presenter.isBeingDismissed() || (presented && presented->isBeingDismissed());
}

} // namespace

TolvaneHost::TolvaneHost(std::weak_ptr<ui::ViewController> root)
    : m_root(std::move(root))
{
}

void TolvaneHost::start(StartRequest request)
{
    if (!accepts(request))
        return;
    if (m_state.stage == Stage::ready) {
        m_heldStarts.push_back(std::move(request));
        runHeldStarts();
    } else if (m_state.stage == Stage::batching && !m_scheduledStart) {
        m_scheduledStart = std::move(request);
    }
}

void TolvaneHost::close()
{
    if (m_frames.empty() || m_state.stage == Stage::purging)
        return;
    const auto self = shared_from_this();
    finishFrame(m_frames.front().coordinator.get(), FrameState::closedByHost, {});
}

void TolvaneHost::holdFinishedScreens(std::function<void()> close)
{
    if (m_state.stage != Stage::batching)
        return;
    m_holdClose = std::move(close);
}

void TolvaneHost::revealHeldScreens()
{
    // Within the delivery that asked to hold them, they are not held: they go as the finished frame's screens go.
    m_holdClose.reset();
    m_heldScreenDismissal = {};
    if (const auto held = std::exchange(m_heldScreen, {}).lock())
        held->dismissFromPresenter(true);
}

void TolvaneHost::sayOnHeldScreens(const QString& words)
{
    auto top = m_heldScreen.lock();
    if (!top)
        return;
    while (const auto over = top->presentedViewController())
        top = over;
    // The screen shown of a held navigation controller is its top one.
    if (const auto* stack = dynamic_cast<const ui::NavigationController*>(top.get());
        stack && stack->topViewController())
        top = stack->topViewController();
    if (auto* says = dynamic_cast<ISaysWhatItWaitsFor*>(top.get()))
        says->sayWhatItWaitsFor(words);
    else
        revealHeldScreens();
}

bool TolvaneHost::accepts(const StartRequest& request) const
{
    const bool isStarterDropped = request.starter && request.starter->m_phase == CommonCoordinatorAny::Phase::dropped;
    return m_state.notDead && !isStarterDropped;
}

std::shared_ptr<ui::ViewController> TolvaneHost::presenter() const
{
    return m_frames.empty() ? rootViewController() : m_frames.back().viewController.lock();
}

void TolvaneHost::runHeldStarts()
{
    const auto self = shared_from_this();
    while (!m_heldStarts.empty() && !m_popDelay.isActive()) {
        if (const auto top = presenter(); top && isInDismissal(*top)) {
            top->afterTransition(ifAlive(weak_from_this(), [this] { runHeldStarts(); }));
            return;
        }
        const StartRequest request = std::move(m_heldStarts.front());
        m_heldStarts.pop_front();
        runStart(request);
    }
}

void TolvaneHost::runStart(const StartRequest& request)
{
    CommonCoordinatorAny* coordinator = request.coordinator.get();
    coordinator->attach(shared_from_this(), ifAlive(weak_from_this(), [this, coordinator](const std::any& result) {
                            finishFrame(coordinator, FrameState::finishedByCompletion, result);
                        }));
    const auto screen = coordinator->viewController();

    const auto top = presenter();
    if (!top)
        return;
    // A navigation start does not go over what a screen has presented by itself, such as an alert.
    const auto presentedOverTop = top->presentedViewController();
    const bool isOverOthers = presentedOverTop && presentedOverTop != m_heldScreen.lock();
    if (request.navigationController && !m_frames.empty() && isOverOthers)
        return;

    if (isPush(request, top)) {
        push(request, screen);
        revealHeldScreens();
    } else {
        present(request, screen, top);
        coverHeldScreens();
    }
}

void TolvaneHost::coverHeldScreens()
{
    m_heldScreenDismissal = {};
    if (const auto held = std::exchange(m_heldScreen, {}).lock())
        held->dismissBelowTop(true);
}

void TolvaneHost::present(const StartRequest& request, const std::shared_ptr<ui::ViewController>& screen,
                          const std::shared_ptr<ui::ViewController>& presenter)
{
    const auto& navigationController = request.navigationController;
    const std::shared_ptr<ui::ViewController> presented = navigationController ? navigationController : screen;
    addFrame(request, *presented, presenter);
    if (navigationController)
        navigationController->setViewControllers({screen}, false);
    presenter->present(presented, request.animated);
}

void TolvaneHost::push(const StartRequest& request, const std::shared_ptr<ui::ViewController>& screen)
{
    const auto& navigationController = request.navigationController;
    Frame& frame = addFrame(request, *screen, navigationController->topViewController());
    frame.pushedInto = navigationController;
    navigationController->pushViewController(screen, request.animated);
}

Frame& TolvaneHost::addFrame(const StartRequest& request, ui::ViewController& shown,
                             const std::shared_ptr<ui::ViewController>& previous)
{
    const auto finishing = [this, coordinator = request.coordinator.get()](FrameState reason) {
        return ifAlive(weak_from_this(), [this, coordinator, reason] { finishFrame(coordinator, reason, {}); });
    };
    m_frames.push_back({
        .coordinator = request.coordinator,
        .viewController = shown.weak_from_this(),
        .previousViewController = previous,
        .completion = request.completion,
        .dismissalObservation = shown.observeDismissal(finishing(FrameState::finishedByKVO)),
        .destructionObservation = shown.observeDestruction(finishing(FrameState::finishedByDeinit)),
    });
    return m_frames.back();
}

void TolvaneHost::finishFrame(const CommonCoordinatorAny* coordinator, FrameState reason, const std::any& result)
{
    const auto frame =
        std::ranges::find(m_frames, coordinator, [](const Frame& each) { return each.coordinator.get(); });
    if (frame == m_frames.end() || frame->state != FrameState::live)
        return;
    if (m_state.stage == Stage::purging)
        programmingError("A coordinator finished while the host was removing screens");

    frame->state = reason;
    const bool beginsBatch = std::exchange(m_state.stage, Stage::batching) == Stage::ready;
    // What a coordinator reports on being taken away may depend on how far its screens had come.
    callOnce(frame->completion,
             reason == FrameState::finishedByCompletion ? result : frame->coordinator->resultWhenDismissed());
    if (!beginsBatch)
        return;

    m_state.stage = Stage::purging;
    purge();
    m_state.stage = Stage::ready;
    runHeldStarts();
}

void TolvaneHost::purge()
{
    const std::vector<Frame> dropped = dropFinishedFrames();
    m_state.notDead = !m_frames.empty();
    holdScheduledStart();
    std::erase_if(m_heldStarts, [this](const StartRequest& request) { return !accepts(request); });

    if (const auto close = std::exchange(m_holdClose, std::nullopt); close && holdScreens(dropped.front(), *close))
        return;
    // Screens held before lie above every frame, so whatever takes a frame's screens away takes them too.
    m_heldScreen.reset();
    m_heldScreenDismissal = {};
    removeScreens(dropped.front());
    focusScreenShownAgain(dropped.front());
}

/// The screen that a finished flow leaves on top is at rest again once the flow's screens have gone: it starts at its
/// main button, not at the control that opened the flow, which may have done its work, as a logout has.
void TolvaneHost::focusScreenShownAgain(const Frame& lowest)
{
    const auto previous = lowest.previousViewController.lock();
    if (!previous || !m_state.notDead || lowest.state == FrameState::closedByHost)
        return;
    previous->afterTransition([shownAgain = std::weak_ptr(previous)] {
        if (const auto screen = shownAgain.lock())
            screen->focusDefaultControl();
    });
}

bool TolvaneHost::holdScreens(const Frame& lowest, const std::function<void()>& close)
{
    const auto shown = lowest.viewController.lock();
    const auto previous = lowest.previousViewController.lock();
    if (!m_state.notDead || lowest.state != FrameState::finishedByCompletion || !shown || !previous
        || lowest.pushedInto.lock() || previous->presentedViewController() != shown)
        return false;
    // Their flow has moved on: they take no input while they wait, and cannot be swiped away; only the close of the
    // one on top is there, as on every screen, and closes the flow.
    for (auto held = shown; held; held = held->presentedViewController()) {
        held->setModalInPresentation(true);
        ui::withdrawFocusFrom(held->view());
        if (held->presentedViewController() || !offerClose(*held, close))
            held->view()->setUserInteractionEnabled(false);
    }
    if (m_heldScreen.lock())
        return true;
    m_heldScreen = shown;
    m_heldScreenDismissal = shown->observeDismissal(ifAlive(weak_from_this(), [this] {
        m_heldScreen.reset();
        m_heldScreenDismissal = {};
    }));
    return true;
}

void TolvaneHost::removeScreens(const Frame& lowest)
{
    const auto previous = lowest.previousViewController.lock();
    if (!previous)
        return;
    // A closed flow's screens go without an animation, during which the customer could still work them.
    if (lowest.state == FrameState::closedByHost) {
        if (previous->presentedViewController())
            previous->dismiss(false);
        return;
    }
    if (lowest.state != FrameState::finishedByCompletion)
        return;
    if (const auto navigationController = lowest.pushedInto.lock())
        pop(*navigationController, previous);
    if (previous->presentedViewController())
        previous->dismiss(true);
}

/// Under a presented screen the pop is not seen, and the dismissal is the one animation.
void TolvaneHost::pop(ui::NavigationController& navigationController, const std::shared_ptr<ui::ViewController>& target)
{
    const bool animated = !navigationController.presentedViewController();
    navigationController.popToViewController(target, animated);
    if (animated)
        m_popDelay.startOnce(startDelayAfterPop, [this] { runHeldStarts(); });
}

/// The lowest finished frame and all above it. Those that had not finished report nothing.
std::vector<Frame> TolvaneHost::dropFinishedFrames()
{
    const auto first = std::ranges::find_if(m_frames, [](const Frame& each) { return each.state != FrameState::live; });
    std::vector<Frame> dropped(std::make_move_iterator(first), std::make_move_iterator(m_frames.end()));
    m_frames.erase(first, m_frames.end());
    for (const Frame& frame : dropped)
        frame.coordinator->m_phase = CommonCoordinatorAny::Phase::dropped;
    return dropped;
}

void TolvaneHost::holdScheduledStart()
{
    std::optional<StartRequest> request = std::exchange(m_scheduledStart, std::nullopt);
    if (!request)
        return;
    // A coordinator may hand over to a successor and finish in the same delivery.
    if (!accepts(*request))
        request->starter = nullptr;
    m_heldStarts.push_back(*std::move(request));
}

} // namespace parvelo
