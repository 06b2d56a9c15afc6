#pragma once

#include "kits/design/keyboard/SFKeyboardFrameChangeObservation.h"
#include "kits/smart-fields/form/keyboard/SFExecutable.h"
#include "platform/core/dispatch/Timer.h"

#include <functional>
#include <optional>

namespace parvelo::fields {

/// Releases a batch at the keyboard's next change of frame, or after a short wait when the keyboard does not move.
class SFSmartFormKeyboardSynchronizationController final : public SFSmartFormKeyboardSynchronizationControllable,
                                                           public design::SFKeyboardFrameChangeObserver {
public:
    void synchronize(SFActions actions) override;
    void cancelSynchronization() override;

    void keyboardFrameWillChange(const QRect& beginFrame, const QRect& endFrame,
                                 const design::AnimationInfo& animationInfo) override;

    std::function<void(SFActions actions, bool isTimedOut)> keyboardSynchronizationDidRelease;

private:
    void release(bool isTimedOut);

    std::optional<SFActions> m_entry;
    Timer m_watchdogTimer;
};

} // namespace parvelo::fields
