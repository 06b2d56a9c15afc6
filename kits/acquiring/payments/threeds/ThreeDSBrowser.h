#pragma once

#include "kits/acquiring/api/threeds/ThreeDSFacade.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "kits/acquiring/payments/threeds/ThreeDSViewController.h"
#include "platform/core/Subscription.h"

#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// The web pages of 3-D Secure for one payment controller: the hidden method page and the challenge screen.
class ThreeDSBrowser {
public:
    using ResultHandler = std::function<void(const ThreeDSViewController::HandlingResult&)>;

    ThreeDSBrowser(ThreeDSFacade facade, std::shared_ptr<IWebViewAuthChallengeService> authChallengeService);
    ThreeDSBrowser(const ThreeDSBrowser&) = delete;
    ThreeDSBrowser& operator=(const ThreeDSBrowser&) = delete;
    /// Takes away a challenge screen that nobody would listen to any more.
    ~ThreeDSBrowser();

    [[nodiscard]] ThreeDSURLRequestBuilder requestBuilder() const { return m_facade.requestBuilder(); }

    /// Starts loading the method page, if it can, and describes the browser without waiting for that page.
    [[nodiscard]] ThreeDSDeviceInfo runMethod(const Checking3DSURLData& data, web::WebView* hiddenWebView) const;

    /// Calls `onResult` once, unless `closeChallenge` comes first. A screen that others dismiss counts as closed by the
    /// customer.
    void presentChallenge(const net::HttpRequest& request, ui::ViewController& presenter, ResultHandler onResult);

    /// Runs the action once no challenge screen is left; at once if there is none.
    void closeChallenge(std::function<void()> action);

private:
    ThreeDSFacade m_facade;
    std::shared_ptr<IWebViewAuthChallengeService> m_authChallengeService;
    /// The window owns the screen for as long as it shows.
    std::weak_ptr<ThreeDSViewController> m_threeDSViewController;
    Subscription m_dismissal;
};

} // namespace parvelo::acquiring
