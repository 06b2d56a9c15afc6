/*
 * Builds the rejection screen and ends the flow when the customer closes it. The presenter decides
 * the content, and the coordinator supplies what its buttons do. The screen's own close control
 * and a button without an address share one callback, which reports the closing to analytics and
 * then finishes without a result.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Services/Orders/RefusedOrders.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedPresenter.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedViewController.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/application/UrlOpener.h"

#include <utility>

namespace parvelo {

ScoringRejectedCoordinator::ScoringRejectedCoordinator(ScoringRejectedParams params,
                                                       std::shared_ptr<CommonDIContext> di)
    : m_params(std::move(params))
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> ScoringRejectedCoordinator::viewController()
{
    // A demo's refusal is played, not the backend's.
    const ParveloPaymentConfiguration& configuration = m_di->partnerPaymentConfig();
    const auto phoneNumber = signedInPhoneNumber(*m_di->ssoCredentialsStorage());
    // The refusal is noted under a phone number, so nothing is noted for a customer who is not
    // signed in.
    if (phoneNumber && !configuration.partner.demoFlow) {
        m_di->refusedOrders()->note(configuration, *phoneNumber);
    }
    // The content is settled when this constructor returns. The callbacks can follow later because
    // only taps use them.
    const auto presenter = std::make_shared<ScoringRejectedPresenter>(m_params, m_di);
    const auto screen = std::make_shared<ScoringRejectedViewController>(presenter);
    // The lambda captures a bare `this`, and the weak reference guards it. `weak_from_this()`
    // refers to the coordinator only if a shared_ptr owns it.
    const auto close = ifAlive(weak_from_this(), [this] { closeSDK(); });
    // Uses nothing of the coordinator, so it needs no such guard.
    presenter->onOpenURL = [](const QUrl& url) { ui::UrlOpener::current()->open(url); };
    presenter->onCloseSDK = close;
    screen->onClose = close;
    return std::make_shared<GlobalNavigationController>(screen);
}

void ScoringRejectedCoordinator::closeSDK()
{
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, BRMAScreen::scoringFailure,
                                        {.callSupport = BRMAAuth::no});
    finish(std::nullopt);
}

} // namespace parvelo
