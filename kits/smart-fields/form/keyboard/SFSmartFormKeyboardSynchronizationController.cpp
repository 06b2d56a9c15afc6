/*
 * Holds one batch until the keyboard's frame changes or 0.2 seconds pass, whichever is first, and
 * hands it on with a flag telling which it was.
 */
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardSynchronizationController.h"

#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::fields {

namespace {

constexpr Seconds longestWait{0.2};

} // namespace

void SFSmartFormKeyboardSynchronizationController::synchronize(SFActions actions)
{
    m_entry = std::move(actions);
    m_watchdogTimer.startOnce(longestWait, [this] { release(true); });
}

void SFSmartFormKeyboardSynchronizationController::cancelSynchronization()
{
    m_entry.reset();
    m_watchdogTimer.stop();
}

// The frames do not matter; any change counts as the sign to release.
void SFSmartFormKeyboardSynchronizationController::keyboardFrameWillChange(const QRect&, const QRect&,
                                                                           const design::AnimationInfo&)
{
    release(false);
}

void SFSmartFormKeyboardSynchronizationController::release(bool isTimedOut)
{
    m_watchdogTimer.stop();
    // Emptying the entry first means a batch goes out once, and the callback can store a new one.
    if (auto actions = std::exchange(m_entry, std::nullopt)) {
        callIfSet(keyboardSynchronizationDidRelease, std::move(*actions), isTimedOut);
    }
}

} // namespace parvelo::fields
