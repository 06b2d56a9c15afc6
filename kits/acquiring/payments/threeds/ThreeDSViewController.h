#pragma once

#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/threeds/ThreeDSWebViewHandler.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>
#include <memory>

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// Shows the issuer's challenge pages and reports how they end. Taking it away is up to its owner.
class ThreeDSViewController final : public ui::ViewController {
public:
    using HandlingResult = ThreeDSWebViewHandlingResult<GetPaymentStatePayload>;

    ThreeDSViewController(net::HttpRequest urlRequest, ThreeDSWebViewHandler handler,
                          std::shared_ptr<IWebViewAuthChallengeService> authChallengeService);

    /// Cleared by its first call.
    std::function<void(const HandlingResult&)> onResultReceived;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void readPage();
    void handlePage(const QUrl& pageUrl, const std::optional<QByteArray>& responseData);
    void closeButtonTapped();

    net::HttpRequest m_urlRequest;
    ThreeDSWebViewHandler m_handler;
    std::shared_ptr<IWebViewAuthChallengeService> m_authChallengeService;
    web::WebView* m_webView = nullptr;
};

} // namespace parvelo::acquiring
