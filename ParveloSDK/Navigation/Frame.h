#pragma once

#include "ParveloSDK/Navigation/CommonCoordinatorAny.h"
#include "platform/core/Subscription.h"

#include <any>
#include <functional>
#include <memory>

namespace parvelo {

enum class FrameState {
    live,
    /// The coordinator finished, and its screen has yet to be taken away.
    finishedByCompletion,
    /// The screen was dismissed without the coordinator, as by a swipe.
    finishedByKVO,
    /// The screen was destroyed.
    finishedByDeinit,
    /// The host was told to take every screen away, as when the flow's owner goes.
    closedByHost,
};

/// A started coordinator on the host's stack.
struct Frame {
    FrameState state = FrameState::live;
    std::shared_ptr<CommonCoordinatorAny> coordinator;
    /// What was shown: the coordinator's screen, or the navigation controller around it.
    std::weak_ptr<ui::ViewController> viewController;
    std::weak_ptr<ui::ViewController> previousViewController;
    /// Set for a navigation child, whose screen was pushed there over `previousViewController`.
    std::weak_ptr<ui::NavigationController> pushedInto;
    std::function<void(const std::any&)> completion;
    Subscription dismissalObservation;
    Subscription destructionObservation;
};

} // namespace parvelo
