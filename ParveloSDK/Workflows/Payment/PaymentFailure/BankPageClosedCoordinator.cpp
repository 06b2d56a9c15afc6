/*
 * Notes why the sheet is shown and fills the shared failure sheet with its texts; the two buttons
 * and their results come from PaymentFailureCoordinator.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/BankPageClosedCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

#include <utility>

namespace parvelo {

BankPageClosedCoordinator::BankPageClosedCoordinator(std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::errorPaymentScreen)
{
}

std::shared_ptr<ui::ViewController> BankPageClosedCoordinator::viewController()
{
    // This case has no error code, so the note carries words alone.
    di().shownErrorCode()->note(std::nullopt, QStringLiteral("the customer closed the bank's page"));
    return makeFailureSheet(L10n::errorBankPageClosedTitle(), L10n::errorBankPageClosedText());
}

} // namespace parvelo
