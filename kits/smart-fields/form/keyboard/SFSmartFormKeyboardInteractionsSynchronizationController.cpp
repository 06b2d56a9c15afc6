/*
 * Joins two reports about the keyboard, the release of a batch and the covered height, so that a
 * batch is performed after both, in whichever order they come. If the height comes first, the
 * state turns Ready and the release performs the batch; if the release comes first, the batch
 * waits as Pending.
 */
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardInteractionsSynchronizationController.h"

#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::fields {

using Controller = SFSmartFormKeyboardInteractionsSynchronizationController;

Controller::SFSmartFormKeyboardInteractionsSynchronizationController(
    std::shared_ptr<SFSmartFormKeyboardSynchronizationController> synchronizationController,
    std::shared_ptr<SFSmartFormKeyboardIntersectionController> intersectionController)
    : m_synchronizationController(std::move(synchronizationController))
    , m_intersectionController(std::move(intersectionController))
{
    // Both controllers are shared and may outlive this object, so the callbacks are tied to its
    // lifetime.
    m_synchronizationController->keyboardSynchronizationDidRelease =
        ifAlive(m_lifetime, std::bind_front(&Controller::handleRelease, this));
    m_intersectionController->keyboardIntersectionDidChange =
        ifAlive(m_lifetime, std::bind_front(&Controller::handleIntersection, this));
}

void Controller::synchronize(SFActions actions)
{
    // Forgets a Ready left by an earlier keyboard change, which would let the new batch run too
    // early.
    m_state = Idle{};
    m_synchronizationController->synchronize(std::move(actions));
}

void Controller::cancelSynchronization()
{
    m_state = Idle{};
    m_synchronizationController->cancelSynchronization();
}

void Controller::handleIntersection(int height, const design::AnimationInfo& animationInfo)
{
    // The height is passed on first, so that the actions run with it already known.
    callIfSet(keyboardIntersectionDidChange, height, animationInfo);
    const State previous = std::exchange(m_state, Ready{});
    if (const auto* pending = std::get_if<Pending>(&previous)) {
        // Set before performing, because an action may start a new batch.
        m_state = Idle{};
        callIfSet(perform, pending->actions);
    }
}

void Controller::handleRelease(SFActions actions, bool isTimedOut)
{
    if (isTimedOut || std::holds_alternative<Ready>(m_state)) {
        m_state = Idle{};
        callIfSet(perform, actions);
    } else {
        m_state = Pending{std::move(actions)};
    }
}

} // namespace parvelo::fields
