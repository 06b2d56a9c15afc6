#include "kits/acquiring/payments/threeds/ThreeDSBrowser.h"

#include "kits/acquiring/payments/threeds/ThreeDSCompInd.h"
#include "kits/acquiring/payments/threeds/WebViewTrust.h"
#include "platform/core/Callback.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/web/WebView.h"

namespace parvelo::acquiring {

ThreeDSBrowser::ThreeDSBrowser(ThreeDSFacade facade, std::shared_ptr<IWebViewAuthChallengeService> authChallengeService)
    : m_facade(std::move(facade))
    , m_authChallengeService(std::move(authChallengeService))
{
}

ThreeDSBrowser::~ThreeDSBrowser()
{
    closeChallenge({});
}

ThreeDSDeviceInfo ThreeDSBrowser::runMethod(const Checking3DSURLData& data, web::WebView* hiddenWebView) const
{
    const ThreeDSDeviceInfoProvider provider = m_facade.buildDeviceInfoProvider();
    const auto request = requestBuilder().buildChecking3DSRequest(data);
    if (!request || !hiddenWebView) {
        return provider.createDeviceInfo(ThreeDSCompInd::notCompleted);
    }
    routeChallenges(*hiddenWebView, m_authChallengeService);
    hiddenWebView->load(*request);
    return provider.createDeviceInfo(ThreeDSCompInd::completed);
}

void ThreeDSBrowser::presentChallenge(const net::HttpRequest& request, ui::ViewController& presenter,
                                      ResultHandler onResult)
{
    const auto screen =
        std::make_shared<ThreeDSViewController>(request, m_facade.buildHandler(), m_authChallengeService);
    screen->onResultReceived = std::move(onResult);
    m_threeDSViewController = screen;

    const auto navigation = std::make_shared<ui::NavigationController>(screen);
    navigation->setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
    m_dismissal = navigation->observeDismissal([&dismissed = *screen] { dismissed.reportClosed(); });
    presenter.present(navigation, true);
}

void ThreeDSBrowser::closeChallenge(std::function<void()> action)
{
    const auto screen = m_threeDSViewController.lock();
    if (!screen) {
        callIfSet(std::move(action));
        return;
    }
    screen->onResultReceived = nullptr;
    // Pages that have ended go at once: they show a spinner since they sent the result, or it was the customer who
    // closed them. Their bar is as white as the paying screen beneath: slid away, the bar would not show at all, but
    // its close button would, travelling down alone over that screen's words. Pages that another payment takes away
    // slide, and that payment starts once they have gone.
    screen->dismissFromPresenter(!screen->hasEnded(), std::move(action));
}

} // namespace parvelo::acquiring
