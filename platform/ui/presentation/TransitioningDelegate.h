#pragma once

#include <memory>

namespace parvelo::ui {

class PresentationController;
class TransitionAnimator;

/// Supplies the pieces of a custom presentation. Each one that it leaves out is the standard one.
class TransitioningDelegate {
public:
    virtual ~TransitioningDelegate() = default;

    /// Asked once per presentation, and only for the `custom` style.
    [[nodiscard]] virtual std::shared_ptr<PresentationController> presentationController() { return nullptr; }

    [[nodiscard]] virtual std::shared_ptr<TransitionAnimator> animationControllerForPresented() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<TransitionAnimator> animationControllerForDismissed() { return nullptr; }
};

} // namespace parvelo::ui
