/*
 * Reports the refusal to analytics, notes its cause, and shows the shared failure sheet with texts
 * of its own.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/NoMoneyCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

#include <utility>

namespace parvelo {

// Leaving this sheet is reported under `noMoney`, whereas PaymentErrorCoordinator and
// BankPageClosedCoordinator share `errorPaymentScreen`.
NoMoneyCoordinator::NoMoneyCoordinator(std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::noMoney)
{
}

std::shared_ptr<ui::ViewController> NoMoneyCoordinator::viewController()
{
    // Sent whenever the screen is built, so build it once for each showing.
    di().analyticsService()->noMoneyScreenShown(di().partnerPaymentConfig().partner.id);
    di().shownErrorCode()->note(std::nullopt, QStringLiteral("the bank declined the card for want of money"));
    return makeFailureSheet(L10n::errorNoMoneyTitle(), L10n::errorNoMoneyText());
}

} // namespace parvelo
