#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentErrorCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

#include <utility>

namespace parvelo {

PaymentErrorCoordinator::PaymentErrorCoordinator(const ParveloChainableError& error, QString eacqErrorCode,
                                                 std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::errorPaymentScreen)
    , m_chainCode(error.chainCode())
    , m_eacqErrorCode(std::move(eacqErrorCode))
{
}

std::shared_ptr<ui::ViewController> PaymentErrorCoordinator::viewController()
{
    di().analyticsService()->errorPaymentScreenShown(di().partnerPaymentConfig().partner.id, m_eacqErrorCode);
    di().shownErrorCode()->note(m_chainCode);
    return makeFailureSheet(L10n::errorEacqTitle(), L10n::errorEacqText() + '\n' + m_chainCode);
}

} // namespace parvelo
