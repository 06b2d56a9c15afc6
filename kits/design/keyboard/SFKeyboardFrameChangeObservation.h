#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"

#include <QRect>
#include <memory>
#include <vector>

namespace parvelo::design {

class SFKeyboardFrameChangeObserver {
public:
    virtual ~SFKeyboardFrameChangeObserver() = default;

    virtual void keyboardFrameWillChange(const QRect& beginFrame, const QRect& endFrame,
                                         const AnimationInfo& animationInfo) = 0;
};

/// Tells any number of observers that the keyboard's frame is about to change.
class SFKeyboardFrameChangeObservation {
public:
    SFKeyboardFrameChangeObservation();

    /// The observer is held weakly, and told once however often it is added.
    void addObserver(const std::shared_ptr<SFKeyboardFrameChangeObserver>& observer);

private:
    void notifyObservers(const KeyboardAnimationInfo& info) const;

    std::vector<std::weak_ptr<SFKeyboardFrameChangeObserver>> m_observations;
    KeyboardObserver m_keyboardObserver;
};

} // namespace parvelo::design
