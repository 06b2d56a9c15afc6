#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressViewController.h"

#include "ParveloSDK/Theme/Controls/CaptionedSpinnerView.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/design/layout/Pinning.h"
#include "platform/web/WebView.h"

#include <utility>

namespace parvelo {

PaymentProgressViewController::PaymentProgressViewController(std::shared_ptr<IPaymentProgressViewOutput> presenter)
    : m_presenter(std::move(presenter))
{
    setModalInPresentation(true);
}

web::WebView* PaymentProgressViewController::webViewForThreeDSMethod()
{
    loadViewIfNeeded();
    return m_hiddenWebView;
}

std::shared_ptr<ui::ViewController> PaymentProgressViewController::viewControllerForPresentation()
{
    return shared_from_this();
}

void PaymentProgressViewController::showEarlierPaymentLook(bool isLooking)
{
    loadViewIfNeeded();
    m_content->setCaption(isLooking ? L10n::checkingEarlierPayment() : L10n::isPaying());
}

void PaymentProgressViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { m_presenter->closeButtonTapped(); });

    m_hiddenWebView = new web::WebView(view());
    m_hiddenWebView->hide();
    design::followSuperviewSize(*m_hiddenWebView);

    addContent();
    m_presenter->updateOrderStatusAndPay();
}

void PaymentProgressViewController::addContent()
{
    m_content = new CaptionedSpinnerView(L10n::isPaying(), view());
    design::followSuperviewSize(*m_content);
    m_content->parveloSpinner()->setObjectName("paymentSpinner");
    m_content->parveloSpinner()->startAnimating();
}

} // namespace parvelo
