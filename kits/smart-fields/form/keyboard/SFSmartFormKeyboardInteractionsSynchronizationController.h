#pragma once

#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardIntersectionController.h"
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardSynchronizationController.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <variant>

namespace parvelo::fields {

/// Has a batch performed once it has been released and the keyboard's coverage has been passed on, whichever of the
/// two controllers hears of the keyboard first. A batch that has timed out is performed at once.
class SFSmartFormKeyboardInteractionsSynchronizationController final
    : public SFSmartFormKeyboardSynchronizationControllable {
public:
    SFSmartFormKeyboardInteractionsSynchronizationController(
        std::shared_ptr<SFSmartFormKeyboardSynchronizationController> synchronizationController,
        std::shared_ptr<SFSmartFormKeyboardIntersectionController> intersectionController);

    void synchronize(SFActions actions) override;
    void cancelSynchronization() override;

    std::function<void(int height, const design::AnimationInfo&)> keyboardIntersectionDidChange;
    std::function<void(const SFActions&)> perform;

private:
    struct Idle {};
    /// The coverage has come, and no batch was waiting for it.
    struct Ready {};
    /// A released batch waits for the coverage.
    struct Pending {
        SFActions actions;
    };
    using State = std::variant<Idle, Ready, Pending>;

    void handleIntersection(int height, const design::AnimationInfo& animationInfo);
    void handleRelease(SFActions actions, bool isTimedOut);

    std::shared_ptr<SFSmartFormKeyboardSynchronizationController> m_synchronizationController;
    std::shared_ptr<SFSmartFormKeyboardIntersectionController> m_intersectionController;
    State m_state;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
