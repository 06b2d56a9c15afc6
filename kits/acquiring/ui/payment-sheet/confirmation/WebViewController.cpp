#include "kits/acquiring/ui/payment-sheet/confirmation/WebViewController.h"

#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::acquiring {

web::WebView* WebViewController::webView()
{
    return static_cast<web::WebView*>(view());
}

void WebViewController::loadView()
{
    auto* page = new web::WebView;
    page->setObjectName("confirmationWebView");
    page->setBackgroundColor(ui::colors::systemBackground());
    setView(page);
}

void WebViewController::viewWillAppear(bool animated)
{
    ConfirmViewController::viewWillAppear(animated);
    if (urlRequest) {
        webView()->load(*urlRequest);
    }
}

} // namespace parvelo::acquiring
