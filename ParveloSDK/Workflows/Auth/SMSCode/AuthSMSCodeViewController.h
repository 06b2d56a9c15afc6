#pragma once

#include "ParveloSDK/Navigation/ISaysWhatItWaitsFor.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeView.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/IAuthSMSCodePresenter.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/web/NavigationAction.h"

#include <functional>
#include <memory>
#include <vector>

namespace parvelo {

namespace pinning {
class IHTTPPublicKeyPinningService;
}
namespace web {
class WebView;
}
class CaptionedSpinnerView;

/// Shows the sign-in page on which the SMS code is entered, and catches its final redirect. The page's cookies go with
/// the screen. Once the code is in, its spinner stays until the flow's next screen covers it, and says what the flow
/// waits for meanwhile.
class AuthSMSCodeViewController final : public ui::ViewController, public AuthSMSCodeView, public ISaysWhatItWaitsFor {
public:
    AuthSMSCodeViewController(std::shared_ptr<IAuthSMSCodePresenter> presenter,
                              std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService);

    void load(const net::HttpRequest& request) override;
    void setLoading(bool isLoading) override;
    void sayWhatItWaitsFor(const QString& words) override;

    std::function<void()> onCloseTap;

private:
    void viewDidLoad() override;
    /// Goes back to the phone screen, as the close button and the back arrow do, instead of leaving the sign-in.
    bool handleEscape() override;
    void addWebView();
    void addSpinner();
    [[nodiscard]] web::NavigationPolicy decidePolicy(const web::NavigationAction& action);
    void handleCallback(const QUrl& callback, const std::vector<net::HttpCookie>& cookies);
    void pageDidLoad();
    void navigationDidStop();
    void pageDidFail();

    std::shared_ptr<IAuthSMSCodePresenter> m_presenter;
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> m_hpkpService;
    web::WebView* m_webView = nullptr;
    CaptionedSpinnerView* m_spinnerView = nullptr;
    bool m_hasPage = false;
    /// The page has called back or failed; whatever it does afterwards is ignored.
    bool m_hasOutcome = false;
};

} // namespace parvelo
