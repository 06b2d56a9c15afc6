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
    m_synchronizationController->keyboardSynchronizationDidRelease =
        ifAlive(m_lifetime, std::bind_front(&Controller::handleRelease, this));
    m_intersectionController->keyboardIntersectionDidChange =
        ifAlive(m_lifetime, std::bind_front(&Controller::handleIntersection, this));
}

void Controller::synchronize(SFActions actions)
{
    reset();
    m_synchronizationController->synchronize(std::move(actions));
}

void Controller::cancelSynchronization()
{
    reset();
    m_synchronizationController->cancelSynchronization();
}

void Controller::handleIntersection(int height, const design::AnimationInfo& animationInfo)
{
    callIfSet(keyboardIntersectionDidChange, height, animationInfo);
    m_isReady = !m_pendingActions;
    if (const auto actions = std::exchange(m_pendingActions, std::nullopt)) {
        callIfSet(perform, *actions);
    }
}

void Controller::handleRelease(SFActions actions, bool isTimedOut)
{
    if (isTimedOut || m_isReady) {
        reset();
        callIfSet(perform, actions);
    } else {
        m_pendingActions = std::move(actions);
    }
}

void Controller::reset()
{
    m_isReady = false;
    m_pendingActions.reset();
}

} // namespace parvelo::fields
