#pragma once

#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/threeds/ThreeDSWebViewHandler.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/web/NavigationAction.h"

#include <functional>
#include <memory>

namespace parvelo::ui {
class View;
}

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

    /// The customer has left the pages: a cancellation, unless the challenge's result is on its way to the acquirer.
    void reportClosed();

    /// Whether the pages have nothing more to show: they have sent the challenge's result, and the screen shows nothing
    /// but its spinner and its close button since, or the customer has closed them.
    [[nodiscard]] bool hasEnded() const { return m_hasSentResult || m_isClosed; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    [[nodiscard]] web::NavigationPolicy decidePolicy(const web::NavigationAction& action);
    void readPage();
    void handlePage(const QUrl& pageUrl, const std::optional<QByteArray>& responseData);
    /// A load that ends without a page.
    void handleLostPage();
    /// The pages that follow are the acquirer's answer to the SDK, which the customer is not shown.
    void coverPages();

    net::HttpRequest m_urlRequest;
    ThreeDSWebViewHandler m_handler;
    std::shared_ptr<IWebViewAuthChallengeService> m_authChallengeService;
    web::WebView* m_webView = nullptr;
    ui::View* m_cover = nullptr;
    /// The pages have set out for the acquirer's callback address, taking the challenge's result there.
    bool m_hasSentResult = false;
    bool m_isClosed = false;
};

} // namespace parvelo::acquiring
