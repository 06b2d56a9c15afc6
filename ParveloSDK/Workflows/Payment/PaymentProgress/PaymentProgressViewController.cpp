#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressViewController.h"

#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/controls/Label.h"
#include "platform/web/WebView.h"

#include <utility>

namespace parvelo {

namespace {

constexpr double contentWidthShare = 0.6;
constexpr int spinnerToLabel = 16;

void centerContent(QSize area, ParveloSpinner& spinner, ui::Label& label)
{
    const int labelWidth = static_cast<int>(area.width() * contentWidthShare);
    const int labelHeight = label.heightForWidth(labelWidth);
    const int top = (area.height() - spinner.height() - spinnerToLabel - labelHeight) / 2;

    spinner.move((area.width() - spinner.width()) / 2, top);
    label.setGeometry((area.width() - labelWidth) / 2, top + spinner.height() + spinnerToLabel, labelWidth,
                      labelHeight);
}

} // namespace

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
    auto* spinner = new ParveloSpinner(view());
    spinner->setObjectName("paymentSpinner");
    spinner->startAnimating();

    auto* label = new ui::Label(L10n::isPaying(), view());
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setTextColor(ProductPalette::primaryText);

    view()->onLayout = [root = view(), spinner, label] { centerContent(root->size(), *spinner, *label); };
}

} // namespace parvelo
