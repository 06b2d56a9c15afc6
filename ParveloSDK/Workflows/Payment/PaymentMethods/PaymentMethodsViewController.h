#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentMethods/IPaymentMethodsViewInput.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/IPaymentMethodsViewOutput.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo {

/// Dims the screen below and slides the popover with the payment methods in and out.
class PaymentMethodsViewController : public ui::ViewController, public IPaymentMethodsViewInput {
public:
    explicit PaymentMethodsViewController(std::shared_ptr<IPaymentMethodsViewOutput> presenter);

    void configure(const PaymentMethodsPopoverViewController::Model& model) override;
    void showPopover() override;
    void hidePopover(std::function<void()> completion) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool handleEscape() override;

private:
    void addTint();
    void addPopover();
    void slidePopover(double shownShare, ui::AnimationCompletion completion);
    void placePopover();

    std::shared_ptr<IPaymentMethodsViewOutput> m_presenter;
    std::shared_ptr<PaymentMethodsPopoverViewController> m_popover;
    /// How much of the popover is above the bottom edge, from 0 to 1.
    double m_shownShare = 0;
};

} // namespace parvelo
