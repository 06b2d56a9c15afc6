#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentProgress/IPaymentProgressViewInput.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/IPaymentProgressViewOutput.h"
#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo {

/// Shows a spinner while the first payment runs, and hosts its 3-D Secure pages. It cannot be swiped away.
class CaptionedSpinnerView;

class PaymentProgressViewController : public ui::ViewController, public IPaymentProgressViewInput {
public:
    explicit PaymentProgressViewController(std::shared_ptr<IPaymentProgressViewOutput> presenter);

    [[nodiscard]] web::WebView* webViewForThreeDSMethod() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewControllerForPresentation() override;
    void showEarlierPaymentLook(bool isLooking) override;

protected:
    void viewDidLoad() override;

private:
    void addContent();

    std::shared_ptr<IPaymentProgressViewOutput> m_presenter;
    web::WebView* m_hiddenWebView = nullptr;
    CaptionedSpinnerView* m_content = nullptr;
};

} // namespace parvelo
