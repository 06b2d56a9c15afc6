#include "ParveloSDK/Services/Acquiring/AcquiringFacade.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/status/FinalStatus.h"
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

/// What a paying request may still take once the transport has given up on it: the transport counts its deadline on a
/// monotonic clock from the moment the request is on its way, after it has been signed, while the record keeps wall
/// time, and the last bytes written before the deadline still reach the acquirer, which acts on them, after it.
constexpr Seconds deadlineSlack{5};

constexpr int noMoneyErrorCode = 1051;
/// The acquirer's refusal of a payment whose 3-D Secure check the issuer did not pass.
constexpr int notAuthenticatedErrorCode = 101;
constexpr char invalidResponseErrorCode[] = "0";
constexpr char localErrorCode[] = "unknown_local";

bool hasChargeableAmount(const PaymentFlow& flow)
{
    const auto* full = std::get_if<payment_flow::Full>(&flow);
    return !full || full->paymentOptions.orderOptions.amount > 0;
}

Error unusableAmountError()
{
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
                              const PaymentFlow& paymentFlow, PaymentNote notePayment)
{
    m_paymentController.reset();
    m_notePayment = std::move(notePayment);
    m_openedPaymentId.reset();
    if (!hasChargeableAmount(paymentFlow)) {
        endPayment();
        reportFailure(unusableAmountError());
        return;
    }
    const auto controller = makePaymentController({terminalKey, publicKey});
    if (!controller) {
        endPayment();
        reportFailure(controller.error());
        return;
    }
    m_paymentController = *controller;
    m_paymentController->setUIProvider(std::move(uiProvider));
    m_paymentController->setDelegate(shared_from_this());
    m_paymentController->perform(paymentFlow, paymentSource);
}

void AcquiringFacade::paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                                   PaymentStateCompletion completion)
{
    const auto sdk = AcquiringSdk::make(configuration({terminalKey, publicKey}));
    if (!sdk) {
        DispatchQueue::main().async([completion, error = Error(sdk.error())] { completion(std::unexpected(error)); });
        return;
    }
    (*sdk)->getPaymentState({paymentId}, onMainQueue(std::move(completion)));
}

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
    const AcquiringSdkConfiguration configuration = this->configuration(std::move(credential));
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

bool AcquiringFacade::paymentControllerDidOpen(IPaymentController& /*controller*/, const PaymentProcess& /*process*/,
                                               const QString& paymentId)
{
    m_openedPaymentId = paymentId;
    return notePayment(paymentId, std::nullopt);
}

bool AcquiringFacade::paymentControllerWillSendPayingRequest(IPaymentController& /*controller*/,
                                                             const PaymentProcess& /*process*/,
                                                             const QString& paymentId)
{
    // The record outlives the process, and so keeps wall time.
    const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(m_requestsTimeout + deadlineSlack);
    return notePayment(paymentId, Clock::current()->now().addMSecs(window.count()));
}

// A note that the file does not take leaves the request's deadline in it, and the payment counts as moving until then.
void AcquiringFacade::paymentControllerDidReadPayingAnswer(IPaymentController& /*controller*/,
                                                           const PaymentProcess& /*process*/, const QString& paymentId)
{
    if (m_notePayment) {
        const PaymentNote note = m_notePayment;
        static_cast<void>(note(paymentId, std::nullopt));
    }
}

bool AcquiringFacade::notePayment(const QString& paymentId, const std::optional<QDateTime>& payingDeadline)
{
    if (!m_notePayment) {
        return true;
    }
    const PaymentNote note = m_notePayment;
    const Result<void> noted = note(paymentId, payingDeadline);
    if (noted) {
        return true;
    }
    endPayment();
    DispatchQueue::main().async([receiver = m_delegate, paymentId, cause = noted.error()] {
        if (const auto delegate = receiver.lock()) {
            delegate->handleAcquiringNotRecorded(paymentId, cause);
        }
    });
    return false;
}

void AcquiringFacade::endPayment()
{
    m_notePayment = nullptr;
}

void AcquiringFacade::paymentControllerDidFinish(IPaymentController& /*controller*/, const PaymentProcess& /*process*/,
                                                 const GetPaymentStatePayload& state,
                                                 const std::optional<QString>& cardId,
                                                 const std::optional<QString>& rebillId)
{
    endPayment();
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    if (paymentMoney(state.status, false) == PaymentMoney::taken) {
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
    endPayment();
    if (const auto receiver = delegate()) {
        receiver->handleAcquiringCancelled();
    }
}

void AcquiringFacade::paymentControllerDidFail(IPaymentController& /*controller*/, const Error& error,
                                               const std::optional<QString>& /*cardId*/,
                                               const std::optional<QString>& /*rebillId*/)
{
    endPayment();
    reportFailure(error);
}

// Only the error's domain and code: the acquirer's own words in a description are not ours to pass on.
void AcquiringFacade::paymentControllerDidLeaveUnsettled(IPaymentController& /*controller*/,
                                                         const GetPaymentStatePayload& lastState, const Error& error)
{
    endPayment();
    if (const auto receiver = delegate()) {
        const QString reason = QString("the acquirer last had it as %1, and asking it ended with %2 %3")
                                   .arg(wireName(lastState.status), error.domain())
                                   .arg(error.code());
        receiver->handleAcquiringUnsettled(lastState.paymentId, reason);
    }
}

void AcquiringFacade::reportFailure(const Error& error) const
{
    using enum AcquiringFacadeErrorCode;
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    if (error.is(ThreeDSPresentationError::pageNotLoaded)) {
        receiver->handleAcquiringFinished(AcquiringFacadeError(bankPageNotLoaded, error), m_openedPaymentId,
                                          localErrorCode);
        return;
    }
    // A payment declined after its answer was lost is told as that loss was.
    const auto* unanswered = error.as<UnansweredPaymentError>();
    const auto* apiError = (unanswered ? unanswered->cause : error).as<APIError>();
    if (!apiError || !apiError->failureError) {
        const QString eacqErrorCode = apiError ? QString(invalidResponseErrorCode) : QString(localErrorCode);
        receiver->handleAcquiringFinished(AcquiringFacadeError(paymentControllerFailed, error), m_openedPaymentId,
                                          eacqErrorCode);
        return;
    }
    const APIFailureError& refusal = *apiError->failureError;
    const auto code = refusal.errorCode == noMoneyErrorCode            ? noMoney
                      : refusal.errorCode == notAuthenticatedErrorCode ? notAuthenticated
                                                                       : paymentControllerFailed;
    const std::optional<QString> paymentId = refusal.paymentId ? refusal.paymentId : m_openedPaymentId;
    receiver->handleAcquiringFinished(AcquiringFacadeError(code, error), paymentId, QString::number(refusal.errorCode));
}

} // namespace parvelo
