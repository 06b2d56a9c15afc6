/*
 * Serves as its own transitioning delegate and lends one animator for both directions, switching
 * its mode at each request.
 */
#include "ParveloSDK/Navigation/PaymentMethodsNavigationController.h"

namespace parvelo {

PaymentMethodsNavigationController::PaymentMethodsNavigationController()
{
    setNavigationBarHidden(true);
    setModalPresentationStyle(ui::ModalPresentationStyle::custom);
}

std::shared_ptr<ui::TransitioningDelegate> PaymentMethodsNavigationController::transitioningDelegate()
{
    // Needs a shared_ptr owner, so it cannot be called from the constructor.
    return std::static_pointer_cast<PaymentMethodsNavigationController>(shared_from_this());
}

std::shared_ptr<ui::TransitionAnimator> PaymentMethodsNavigationController::animationControllerForPresented()
{
    m_animator->mode = ui::PresentingAnimator::Mode::present;
    return m_animator;
}

std::shared_ptr<ui::TransitionAnimator> PaymentMethodsNavigationController::animationControllerForDismissed()
{
    // The same animator may still be in present mode from the showing.
    m_animator->mode = ui::PresentingAnimator::Mode::dismiss;
    return m_animator;
}

} // namespace parvelo
