#include "kits/design/keyboard/SFKeyboardFrameChangeObservation.h"

namespace parvelo::design {

SFKeyboardFrameChangeObservation::SFKeyboardFrameChangeObservation()
{
    m_keyboardObserver.on({KeyboardEvent::willChangeFrame},
                          [this](KeyboardEvent, const KeyboardAnimationInfo& info) { notifyObservers(info); });
}

void SFKeyboardFrameChangeObservation::addObserver(const std::shared_ptr<SFKeyboardFrameChangeObserver>& observer)
{
    std::erase_if(m_observations, [&](const auto& other) { return other.lock() == observer; });
    m_observations.push_back(observer);
}

void SFKeyboardFrameChangeObservation::notifyObservers(const KeyboardAnimationInfo& info) const
{
    for (const auto& observation : std::vector(m_observations)) {
        if (const auto observer = observation.lock()) {
            observer->keyboardFrameWillChange(info.beginFrame, info.endFrame, info.animationInfo());
        }
    }
}

} // namespace parvelo::design
