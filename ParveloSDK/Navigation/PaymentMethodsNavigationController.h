#pragma once

#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "platform/ui/presentation/PresentingAnimator.h"
#include "platform/ui/presentation/TransitioningDelegate.h"

#include <memory>

namespace parvelo {

/// Carries the choice of payment method: it has no bar, and fades in over the schedule.
class PaymentMethodsNavigationController : public GlobalNavigationController, public ui::TransitioningDelegate {
public:
    PaymentMethodsNavigationController();

    [[nodiscard]] std::shared_ptr<ui::TransitioningDelegate> transitioningDelegate() override;
    [[nodiscard]] std::shared_ptr<ui::TransitionAnimator> animationControllerForPresented() override;
    [[nodiscard]] std::shared_ptr<ui::TransitionAnimator> animationControllerForDismissed() override;

private:
    const std::shared_ptr<ui::PresentingAnimator> m_animator = std::make_shared<ui::PresentingAnimator>();
};

} // namespace parvelo
