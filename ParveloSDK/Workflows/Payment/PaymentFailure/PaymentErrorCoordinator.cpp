/*
 * Turns a chained error into a failure sheet with a title, a text and a code. The constructor
 * works these out at once and keeps only strings, so the error need not outlive it. Building the
 * sheet sends `m_eacqErrorCode` to analytics, while the chain code goes both into the note and
 * under the text, so the code that a customer quotes is the one that was noted.
 */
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

// Looks for an AcquiringFacadeError in the chain; an error without one counts as
// `paymentControllerFailed`, which gets the general title and text.
AcquiringFacadeErrorCode failureOf(const ParveloChainableError& error)
{
    const auto* acquiringError = error.firstError<AcquiringFacadeError>();
    return acquiringError ? acquiringError->errorCode() : AcquiringFacadeErrorCode::paymentControllerFailed;
}

/// What became of the payment and what the customer can do.
QString failureText(AcquiringFacadeErrorCode failure)
{
    switch (failure) {
    case AcquiringFacadeErrorCode::bankPageNotLoaded: return L10n::errorBankPageText();
    // The card was right; the customer's answer to the bank was not.
    case AcquiringFacadeErrorCode::notAuthenticated: return L10n::errorNotAuthenticatedText();
    // Nor was the card at fault: the bank's time ran out.
    case AcquiringFacadeErrorCode::challengeTimedOut: return L10n::errorChallengeTimedOutText();
    default: return L10n::errorEacqText();
    }
}

} // namespace

// The parameter `di` hides the accessor and has been moved from by the time the members are set,
// hence `this->di()`. A `bankPageNotLoaded` failure changes both title and text;
// `notAuthenticated` keeps the general title and changes only the text.
PaymentErrorCoordinator::PaymentErrorCoordinator(const ParveloChainableError& error, QString eacqErrorCode,
                                                 std::shared_ptr<CommonDIContext> di)
    : PaymentFailureCoordinator(std::move(di), BRMAScreen::errorPaymentScreen)
    , m_chainCode(error.chainCode())
    , m_cause(describeForDeveloper(error, this->di().settings()))
    , m_eacqErrorCode(std::move(eacqErrorCode))
    , m_title(failureOf(error) == AcquiringFacadeErrorCode::bankPageNotLoaded ? L10n::errorBankPageTitle()
                                                                              : L10n::errorEacqTitle())
    , m_text(failureText(failureOf(error)))
{
}

std::shared_ptr<ui::ViewController> PaymentErrorCoordinator::viewController()
{
    di().analyticsService()->errorPaymentScreenShown(di().partnerPaymentConfig().partner.id, m_eacqErrorCode);
    di().shownErrorCode()->note(m_chainCode, m_cause);
    return makeFailureSheet(m_title, m_text + '\n' + L10n::commonErrorCode(m_chainCode));
}

} // namespace parvelo
