/*
 * Fills the shared failure sheet with the texts and the waiting picture for a payment that is
 * still open; it notes no error, as this is not a failure.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentOpenCoordinator.h"

#include "ParveloSDK/Theme/L10n.h"

#include <utility>

namespace parvelo {

PaymentOpenCoordinator::PaymentOpenCoordinator(std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::errorPaymentScreen)
{
}

std::shared_ptr<ui::ViewController> PaymentOpenCoordinator::viewController()
{
    return makeFailureSheet(L10n::paymentOpenTitle(), L10n::paymentOpenText(), Picture::waiting);
}

} // namespace parvelo
