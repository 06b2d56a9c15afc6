#pragma once

#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"
#include "platform/web/WebView.h"

#include <memory>

namespace parvelo::acquiring {

/// Lets the payment controller show its 3-D Secure screens over the sheet.
class YandexPayPaymentSheetUIProvider final : public PaymentControllerUIProvider {
public:
    [[nodiscard]] web::WebView* webViewForThreeDSMethod() override { return &m_webView; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewControllerForPresentation() override { return view.lock(); }

    std::weak_ptr<ui::ViewController> view;

private:
    web::WebView m_webView;
};

} // namespace parvelo::acquiring
