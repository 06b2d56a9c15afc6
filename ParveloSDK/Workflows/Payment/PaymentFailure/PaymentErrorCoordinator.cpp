#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentErrorCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include <utility>

namespace parvelo {

namespace {

bool isBankPageFailure(const ParveloChainableError& error)
{
    const auto* acquiringError = error.firstError<AcquiringFacadeError>();
    return acquiringError && acquiringError->errorCode() == AcquiringFacadeErrorCode::bankPageNotLoaded;
}

} // namespace

PaymentErrorCoordinator::PaymentErrorCoordinator(const ParveloChainableError& error, QString eacqErrorCode,
                                                 std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::errorPaymentScreen)
    , m_chainCode(error.chainCode())
    , m_cause(describeForDeveloper(error))
    , m_eacqErrorCode(std::move(eacqErrorCode))
    , m_isBankPageFailure(isBankPageFailure(error))
{
}

std::shared_ptr<ui::ViewController> PaymentErrorCoordinator::viewController()
{
    di().analyticsService()->errorPaymentScreenShown(di().partnerPaymentConfig().partner.id, m_eacqErrorCode);
    di().shownErrorCode()->note(m_chainCode, m_cause);
    if (m_isBankPageFailure) {
        return makeFailureSheet(L10n::errorBankPageTitle(), L10n::errorBankPageText() + '\n' + m_chainCode);
    }
    return makeFailureSheet(L10n::errorEacqTitle(), L10n::errorEacqText() + '\n' + m_chainCode);
}

} // namespace parvelo
