/*
 * Runs a payment through an acquiring kit built for it and turns what the kit reports into calls
 * on the delegate. The payment method checks the amount, builds a controller from the order's keys
 * and starts it with this object as its delegate, so the controller's callbacks arrive here.
 * Failures from either side meet in reportFailure, which picks the delegate call and the code for
 * the backend. The opened payment's id links these steps: it is cleared as a payment starts and
 * filled once known. Asking for a payment's state uses none of this.
 */
#include "ParveloSDK/Services/Acquiring/AcquiringFacade.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/status/MoneyReturnedError.h"
#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "kits/acquiring/ui/AcquiringUISDK.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/core/time/Clock.h"

namespace parvelo {

using namespace acquiring;

namespace {

constexpr Seconds payAppStatusCacheLifeTime{300};
constexpr int paymentStatusRetriesCount = 10;
/// How long a customer whose payment's outcome is unknown waits for it, the last request included.
constexpr Seconds longestStatusPolling{120};

constexpr int noMoneyErrorCode = 1051;
/// The acquirer's refusal of a payment whose 3-D Secure check the issuer did not pass.
constexpr int notAuthenticatedErrorCode = 101;
// Told to the backend when an API error carries no refusal with a code of its own.
constexpr char invalidResponseErrorCode[] = "0";
// Told to the backend when the failure is not an API error, or when the bank's page did not load.
constexpr char localErrorCode[] = "unknown_local";

// Only a Full flow has its amount checked; for any other flow get_if gives null and the flow
// passes. In a Full flow an amount of 1 passes, while 0 or a negative amount is refused.
bool hasChargeableAmount(const PaymentFlow& flow)
{
    const auto* full = std::get_if<payment_flow::Full>(&flow);
    return !full || full->paymentOptions.orderOptions.amount > 0;
}

Error unusableAmountError()
{
    // This is no API error, so reportFailure sends it on as paymentControllerFailed with
    // "unknown_local". No payment id goes with it, as only a Full flow is refused here and the id
    // has just been cleared.
    return {"AcquiringPaymentAmount", 0, "The first payment has no amount that can be charged"};
}

} // namespace

AcquiringFacade::AcquiringFacade(AcquiringSdkEnvironment environment,
                                 std::shared_ptr<IAcquiringAuthChallengeService> acquiringAuthChallengeService,
                                 QString directoryServerCertificatesFolder, Seconds requestsTimeout)
    : m_environment(std::move(environment))
    , m_acquiringAuthChallengeService(std::move(acquiringAuthChallengeService))
    , m_directoryServerCertificatesFolder(std::move(directoryServerCertificatesFolder))
    , m_requestsTimeout(requestsTimeout)
{
}

void AcquiringFacade::payment(std::weak_ptr<PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                              const QString& publicKey, const PaymentSourceData& paymentSource,
                              const PaymentFlow& paymentFlow, PaymentJournalRef journal)
{
    // Both are cleared before anything can fail, so that a failure of this payment is not reported
    // under the id of the one before.
    m_paymentController.reset();
    m_openedPaymentId.reset();
    // A Finish flow continues a payment that the acquirer has already opened, so its id is known
    // before the controller reports anything.
    if (const auto* finish = std::get_if<payment_flow::Finish>(&paymentFlow)) {
        m_openedPaymentId = finish->paymentId;
    }
    if (!hasChargeableAmount(paymentFlow)) {
        reportFailure(unusableAmountError());
        return;
    }
    const auto controller = makePaymentController({terminalKey, publicKey});
    if (!controller) {
        reportFailure(controller.error());
        return;
    }
    // The member keeps the controller alive after this call returns, until the next payment
    // replaces it.
    m_paymentController = *controller;
    m_paymentController->setUIProvider(std::move(uiProvider));
    // The delegate is set before perform, because an outcome may come before perform returns.
    // shared_from_this throws unless a shared_ptr already owns this object.
    m_paymentController->setDelegate(shared_from_this());
    m_paymentController->perform(paymentFlow, paymentSource, std::move(journal));
}

void AcquiringFacade::paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                                   PaymentStateCompletion completion)
{
    const auto sdk = AcquiringSdk::make(configuration({terminalKey, publicKey}));
    if (!sdk) {
        // Queued rather than called directly, so the caller gets its answer on the main queue
        // after this method returns, as with an answer from the acquirer. The error is copied
        // because the local result is gone by then.
        DispatchQueue::main().async([completion, error = Error(sdk.error())] { completion(std::unexpected(error)); });
        return;
    }
    (*sdk)->getPaymentState({paymentId}, onMainQueue(std::move(completion)));
}

// Used for payments and for state requests alike, so both go to the same environment with the same
// timeout and the same trust decisions.
AcquiringSdkConfiguration AcquiringFacade::configuration(AcquiringSdkCredential credential) const
{
    return {
        .credential = std::move(credential),
        .serverEnvironment = m_environment,
        .requestsTimeoutInterval = m_requestsTimeout,
        .brenmarPayStatusCacheLifeTime = payAppStatusCacheLifeTime,
        .urlSessionAuthChallengeService = m_acquiringAuthChallengeService,
    };
}

Result<std::shared_ptr<PaymentController>>
AcquiringFacade::makePaymentController(AcquiringSdkCredential credential) const
{
    // The local variable hides the method of the same name, so the call needs the explicit this.
    const AcquiringSdkConfiguration configuration = this->configuration(std::move(credential));
    // Web views get the same challenge service as the session. The retry count and the polling
    // time are both handed over, as separate limits.
    const UISDKConfiguration uiConfiguration{
        .webViewAuthChallengeService = m_acquiringAuthChallengeService,
        .paymentStatusRetriesCount = paymentStatusRetriesCount,
        .paymentStatusPollingTime = longestStatusPolling,
        .directoryServerCertificatesFolder = m_directoryServerCertificatesFolder,
    };
    const auto kit = AcquiringUISDK::make(configuration, uiConfiguration, DefaultStyle());
    if (!kit) {
        return std::unexpected(kit.error());
    }
    return (*kit)->paymentControllerAssembly()->paymentController();
}

// From here on, a failure that carries no id of its own can still be reported with this one.
void AcquiringFacade::paymentControllerDidOpen(IPaymentController& /*controller*/, const PaymentProcess& /*process*/,
                                               const QString& paymentId)
{
    m_openedPaymentId = paymentId;
}

void AcquiringFacade::paymentControllerDidFinish(IPaymentController& /*controller*/, const PaymentProcess& /*process*/,
                                                 const GetPaymentStatePayload& state,
                                                 const std::optional<QString>& cardId,
                                                 const std::optional<QString>& rebillId)
{
    // The delegate is held weakly. Locking it keeps the receiver alive during the call, and if it
    // is already gone the outcome is dropped.
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    // Finishing is not the same as being paid: the state counts as a success only if its outlook
    // says that the money is taken. Any other state is reported as a failure, with the state's
    // wire name as the backend's code.
    if (outlookOf(state.status, {}, Clock::current()->uptime()).money == PaymentMoney::taken) {
        receiver->aquiringFacade(*this, {state.paymentId, cardId, rebillId});
        return;
    }
    const QString status = wireName(state.status);
    const AcquiringFacadeError error(AcquiringFacadeErrorCode::unsuccessfulPaymentControllerStatus, std::nullopt,
                                     status + " payment status received");
    receiver->handleAcquiringFinished(error, state.paymentId, status);
}

void AcquiringFacade::paymentControllerDidCancel(IPaymentController& /*controller*/, const PaymentProcess& /*process*/,
                                                 const std::optional<QString>& /*cardId*/,
                                                 const std::optional<QString>& /*rebillId*/)
{
    if (const auto receiver = delegate()) {
        receiver->handleAcquiringCancelled();
    }
}

void AcquiringFacade::paymentControllerDidFail(IPaymentController& /*controller*/, const Error& error,
                                               const std::optional<QString>& /*cardId*/,
                                               const std::optional<QString>& /*rebillId*/)
{
    reportFailure(error);
}

// Only the error's domain and code: the acquirer's own words in a description are not ours to pass on.
void AcquiringFacade::paymentControllerDidLeaveUnsettled(IPaymentController& /*controller*/,
                                                         const GetPaymentStatePayload& lastState, const Error& error)
{
    if (const auto receiver = delegate()) {
        // The first arg call fills %1 and %2 in one pass, so a percent sign in either text is not
        // taken for a placeholder. The second call then puts the code in %3.
        const QString reason = QString("the acquirer last had it as %1, and asking it ended with %2 %3")
                                   .arg(wireName(lastState.status), error.domain())
                                   .arg(error.code());
        receiver->handleAcquiringUnsettled(lastState.paymentId, reason);
    }
}

// Each branch makes one delegate call and returns, so an error is reported once. The special cases
// must come before the general mapping at the end, which would report them as plain failures.
void AcquiringFacade::reportFailure(const Error& error) const
{
    using enum AcquiringFacadeErrorCode;
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    // This and the next two cases have delegate calls of their own, because the payment has not
    // been ended by the acquirer and must not be told as finished.
    if (const auto* notNoted = error.as<PaymentNotNotedError>()) {
        receiver->handleAcquiringNotRecorded(notNoted->paymentId, notNoted->cause);
        return;
    }
    if (const auto* withTheBank = error.as<ChallengeWithTheBankError>()) {
        receiver->handleAcquiringWithTheBank(withTheBank->paymentId, withTheBank->how);
        return;
    }
    // The id is required because a retry finishes the payment by it. Without one, the error goes
    // on to the checks below.
    if (const auto* unanswered = error.as<UnansweredPaymentError>(); unanswered && m_openedPaymentId) {
        receiver->handleAcquiringOpen(
            *m_openedPaymentId, "its paying request's answer was lost (" + unanswered->cause.domain() + " "
                                    + QString::number(unanswered->cause.code()) + "), and the acquirer has it as NEW");
        return;
    }
    // The backend hears the state in which the acquirer ended the payment.
    if (error.is<ChallengeTimedOutError>()) {
        receiver->handleAcquiringFinished(AcquiringFacadeError(challengeTimedOut, error), m_openedPaymentId,
                                          wireName(PaymentStatus::rejected));
        return;
    }
    if (error.is(ThreeDSPresentationError::pageNotLoaded)) {
        receiver->handleAcquiringFinished(AcquiringFacadeError(bankPageNotLoaded, error), m_openedPaymentId,
                                          localErrorCode);
        return;
    }
    // The backend hears the state, as of any other payment that ended without its money.
    if (const auto* returned = error.as<MoneyReturnedError>()) {
        receiver->handleAcquiringFinished(AcquiringFacadeError(unsuccessfulPaymentControllerStatus, error),
                                          m_openedPaymentId, wireName(returned->status));
        return;
    }
    // A payment declined after its answer was lost is told as that loss was.
    const auto* unanswered = error.as<UnansweredPaymentError>();
    // For a lost answer the underlying cause is examined, not the wrapper. The error passed to the
    // delegate is still the whole one.
    const auto* apiError = (unanswered ? unanswered->cause : error).as<APIError>();
    if (!apiError || !apiError->failureError) {
        const QString eacqErrorCode = apiError ? QString(invalidResponseErrorCode) : QString(localErrorCode);
        receiver->handleAcquiringFinished(AcquiringFacadeError(paymentControllerFailed, error), m_openedPaymentId,
                                          eacqErrorCode);
        return;
    }
    const APIFailureError& refusal = *apiError->failureError;
    // The refusal's own number always goes to the backend; only the facade's code is mapped. So
    // 1051 gives noMoney with "1051", 101 gives notAuthenticated with "101", and 99 would give
    // paymentControllerFailed with "99".
    const auto code = refusal.errorCode == noMoneyErrorCode            ? noMoney
                      : refusal.errorCode == notAuthenticatedErrorCode ? notAuthenticated
                                                                       : paymentControllerFailed;
    // An id in the refusal itself takes precedence; the remembered one fills in when the refusal
    // has none, and both may be missing.
    const std::optional<QString> paymentId = refusal.paymentId ? refusal.paymentId : m_openedPaymentId;
    receiver->handleAcquiringFinished(AcquiringFacadeError(code, error), paymentId, QString::number(refusal.errorCode));
}

} // namespace parvelo
