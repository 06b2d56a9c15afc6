/*
 * Carries a payment from its start to a report to the delegate. perform cancels what runs, waits
 * for the challenge page to close and starts a process, which calls back here for 3-D Secure steps
 * and with its end. A finished process or a lost answer goes on to the status service, whose
 * callbacks lead to the report; a failure or a cancellation is reported without polling. These
 * ends pass through endProcess, which lets go of the process first. A refused charge may lead back
 * to perform instead.
 */
#include "kits/acquiring/payments/controller/PaymentController.h"

#include "kits/acquiring/payments/controller/ChargeRetry.h"
#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "kits/acquiring/payments/threeds/ThreeDSAnswerError.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "platform/core/Overloaded.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

// Puts the answer of an app-based challenge in the shape that the process expects. An amount that
// gives no kopecks becomes 0 and does not turn the answer into an error.
GetPaymentStatePayload stateOf(const PaymentStatusResponse& response)
{
    return {
        .paymentId = QString::number(response.paymentId),
        .amount = response.amount.toKopecks().value_or(0),
        .orderId = response.orderId,
        .status = response.status,
    };
}

} // namespace

std::shared_ptr<PaymentController> PaymentController::make(Dependencies dependencies)
{
    // The constructor is private, so std::make_shared cannot reach it. setDelegate follows because
    // it needs a shared_ptr to the controller, which does not exist while the constructor runs.
    std::shared_ptr<PaymentController> controller(new PaymentController(std::move(dependencies)));
    controller->m_paymentStatusUpdateService->setDelegate(controller);
    return controller;
}

PaymentController::PaymentController(Dependencies dependencies)
    : m_paymentFactory(std::move(dependencies.paymentFactory))
    , m_threeDSBrowser(std::move(dependencies.threeDSBrowser))
    , m_paymentStatusUpdateService(std::move(dependencies.paymentStatusUpdateService))
    , m_screens(std::move(dependencies.screens))
{
}

PaymentController::~PaymentController()
{
    cancelProcess();
}

void PaymentController::performPayment(const PaymentOptions& paymentOptions, const PaymentSourceData& paymentSource)
{
    perform(payment_flow::Full{paymentOptions}, paymentSource);
}

void PaymentController::performFinishPayment(const QString& paymentId, const PaymentSourceData& paymentSource,
                                             const std::optional<CustomerOptions>& customerOptions)
{
    perform(payment_flow::Finish{paymentId, customerOptions}, paymentSource);
}

void PaymentController::perform(const PaymentFlow& paymentFlow, const PaymentSourceData& paymentSource,
                                PaymentJournalRef journal)
{
    // cancelProcess clears m_journal, so the new journal is stored after it. The parameter is a
    // copy, which lets a retry pass m_journal itself.
    cancelProcess();
    m_journal = std::move(journal);
    // Waits for the old challenge page to go, and so copies its arguments. If B is performed while
    // A still waits, cancelProcess resets m_pendingStart, A's start is disarmed and only B gets a
    // process.
    const auto start = [this, paymentFlow, paymentSource] {
        // The process is stored before start(), so that an end reported during start() already
        // matches m_paymentProcess in endProcess.
        m_paymentProcess = m_paymentFactory->createPayment(paymentSource, paymentFlow, weak_from_this(), m_journal);
        if (m_paymentProcess) {
            m_paymentProcess->start();
        }
    };
    m_threeDSBrowser->closeChallenge(ifAlive(m_pendingStart, start));
}

void PaymentController::cancelProcess()
{
    m_pendingStart.reset();
    m_journal.reset();
    // The member is emptied before cancel() runs, so whatever cancel() reaches finds no current
    // process. The local keeps the process alive through the call.
    if (const Process process = std::exchange(m_paymentProcess, nullptr)) {
        process->cancel();
    }
}

void PaymentController::paymentProcessNeedsThreeDSMethod(const Process& /*process*/, const Checking3DSURLData& data,
                                                         std::function<void(const ThreeDSDeviceInfo&)> completion)
{
    const auto uiProvider = m_uiProvider.lock();
    // With the UI provider gone, runMethod gets a null web view, and the process still has its
    // completion called with the result.
    completion(m_threeDSBrowser->runMethod(data, uiProvider ? uiProvider->webViewForThreeDSMethod() : nullptr));
}

void PaymentController::paymentProcessNeedsConfirmation3DS(const Process& process, const Confirmation3DSData& data,
                                                           std::function<void()> onCancel,
                                                           Completion<GetPaymentStatePayload> completion)
{
    const auto request = m_threeDSBrowser->requestBuilder().buildConfirmation3DSRequest(data);
    presentChallenge(process, request, std::move(onCancel), std::move(completion));
}

void PaymentController::paymentProcessNeedsConfirmation3DSACS(const Process& process,
                                                              const Confirmation3DSDataACS& data,
                                                              const QString& messageVersion,
                                                              std::function<void()> onCancel,
                                                              Completion<GetPaymentStatePayload> completion)
{
    const auto request = m_threeDSBrowser->requestBuilder().buildConfirmation3DSRequestACS(data, messageVersion);
    presentChallenge(process, request, std::move(onCancel), std::move(completion));
}

void PaymentController::presentChallenge(const Process& /*process*/, const Result<net::HttpRequest>& request,
                                         std::function<void()> onCancel, Completion<GetPaymentStatePayload> completion)
{
    // Errors met before a page is shown go to completion and not to onCancel, so the process hears
    // of a failure and not of a customer who gave up.
    if (!request) {
        completion(std::unexpected(request.error()));
        return;
    }
    const auto source = presenter();
    if (!source) {
        completion(std::unexpected(ThreeDSPresentationError::noPresenter));
        return;
    }
    // A closed page is taken away before the process asks the acquirer about it.
    const auto closeFirst = [this, onCancel = std::move(onCancel)] { m_threeDSBrowser->closeChallenge(onCancel); };
    // Only the cancel path uses the controller, so only that path is guarded by ifAlive. The other
    // two results go straight to the completion, even if the controller has gone.
    const auto onResult = [onCancel = ifAlive(weak_from_this(), closeFirst),
                           completion = std::move(completion)](const ThreeDSViewController::HandlingResult& result) {
        const Overloaded handle{
            [&](const web_result::Finished<GetPaymentStatePayload>& finished) { completion(finished.result); },
            [&](const web_result::Unanswered&) { completion(std::unexpected(ThreeDSAnswerError::lost)); },
            [&](const web_result::Cancelled&) { onCancel(); },
        };
        std::visit(handle, result);
    };
    m_threeDSBrowser->presentChallenge(*request, *source, onResult);
}

void PaymentController::paymentProcessNeedsConfirmation3DS2AppBased(const Process& /*process*/,
                                                                    const Confirmation3DS2AppBasedData& data,
                                                                    std::function<void()> onCancel,
                                                                    Completion<GetPaymentStatePayload> completion)
{
    const auto tdsController = m_screens.tdsController;
    if (!tdsController) {
        completion(std::unexpected(ThreeDSPresentationError::noAppBasedController));
        return;
    }
    // One tdsController serves the controller's whole life, so both handlers are replaced for each
    // challenge, and before doChallenge, which may lead to an answer. onMainQueue brings the
    // answers to the queue that the controller lives on.
    tdsController->completionHandler =
        onMainQueue([completion = std::move(completion)](const Result<PaymentStatusResponse>& response) {
            completion(mapValue(response, stateOf));
        });
    tdsController->cancelHandler = onMainQueue(std::move(onCancel));
    tdsController->doChallenge(data);
}

void PaymentController::paymentProcessDidOpen(const Process& process, const QString& paymentId)
{
    // The delegate is called at once here, not through endProcess, as the process goes on running.
    // It may release the controller, so self keeps that alive until the call returns.
    const auto self = shared_from_this();
    if (const auto delegate = m_delegate.lock()) {
        delegate->paymentControllerDidOpen(*this, *process, paymentId);
    }
}

void PaymentController::paymentProcessDidFinish(const Process& process, const GetPaymentStatePayload& state,
                                                const std::optional<QString>& cardId,
                                                const std::optional<QString>& rebillId)
{
    // The end of the process is not yet the end of the payment: the delegate is told once the
    // status service calls one of the paymentStatusDid methods with this data.
    const FullPaymentData data{process, state, cardId, rebillId};
    endProcess(process, [this, data] { m_paymentStatusUpdateService->startUpdateStatusIfNeeded(data); });
}

void PaymentController::paymentProcessDidFail(const Process& process, const Error& error,
                                              const std::optional<QString>& cardId,
                                              const std::optional<QString>& rebillId)
{
    // Runs in a later turn, so the arguments are copied. The offer to pay again comes first, and
    // the delegate hears of the failure only if no offer was made.
    endProcess(process, [=, this] {
        if (startChargeRetry(process, error, cardId, rebillId)) {
            return;
        }
        if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidFail(*this, error, cardId, rebillId);
        }
    });
}

void PaymentController::paymentProcessDidCancel(const Process& process, const std::optional<QString>& cardId,
                                                const std::optional<QString>& rebillId)
{
    endProcess(process, [this, process, cardId, rebillId] {
        if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidCancel(*this, *process, cardId, rebillId);
        }
    });
}

void PaymentController::paymentProcessDidLoseAnswer(const Process& process, const LostPaymentAnswer& lostAnswer,
                                                    const std::optional<QString>& cardId,
                                                    const std::optional<QString>& rebillId)
{
    // The lost answer gives the payment's id but no state, so new_ fills the status. Passing
    // lostAnswer along lets paymentStatusDidFail tell this case from a process that finished.
    const GetPaymentStatePayload unknown{.paymentId = lostAnswer.paymentId, .status = PaymentStatus::new_};
    const FullPaymentData data{process, unknown, cardId, rebillId, lostAnswer};
    endProcess(process, [this, data] { m_paymentStatusUpdateService->startUpdateStatusIfNeeded(data); });
}

void PaymentController::paymentStatusDidCancel(const FullPaymentData& data)
{
    endProcess(data.paymentProcess, [this, data] {
        if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidCancel(*this, *data.paymentProcess, data.cardId, data.rebillId);
        }
    });
}

void PaymentController::paymentStatusDidFinish(const FullPaymentData& data)
{
    endProcess(data.paymentProcess, [this, data] {
        if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidFinish(*this, *data.paymentProcess, data.payload, data.cardId, data.rebillId);
        }
    });
}

void PaymentController::paymentStatusDidFail(const FullPaymentData& data, const Error& error)
{
    // The challenge that a lost answer would have told of began by the look that found it, at the latest, and is
    // noted as the answer's reader would have noted it.
    if (const auto* withTheBank = error.as<ChallengeWithTheBankError>(); withTheBank && data.lostAnswer) {
        // The journal is not kept alive from here. With none given, or with its owner gone, the
        // note is skipped and the failure is still handled.
        if (const auto journal = m_journal ? m_journal->lock() : nullptr) {
            journal->noteChallengeBegan(withTheBank->paymentId, data.lostAnswer->challengeLife);
        }
        paymentProcessDidFail(data.paymentProcess, error, data.cardId, data.rebillId);
        return;
    }
    const PaymentOutlook outlook = outlookOf(data.payload.status, {.isPaying = true}, Clock::current()->uptime());
    // A payment left open is told as one that may be retried by its id, not as one whose money still moves.
    if (outlook.money != PaymentMoney::mayMove || error.is<UnansweredPaymentError>()) {
        paymentProcessDidFail(data.paymentProcess, error, data.cardId, data.rebillId);
        return;
    }
    // Reached when money may still move and the error is not an UnansweredPaymentError. This way
    // passes by startChargeRetry, so the customer is not offered a second payment while the first
    // may still go through.
    endProcess(data.paymentProcess, [this, data, error] {
        if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidLeaveUnsettled(*this, data.payload, error);
        }
    });
}

void PaymentController::endProcess(const Process& process, std::function<void()> report)
{
    const auto reportLater = onMainQueue(ifAlive(weak_from_this(), std::move(report)));
    // After polling this is the usual way, since the process was let go before polling began. The
    // browser is left alone because an open page may belong to a newer payment.
    if (process != m_paymentProcess) {
        reportLater();
        return;
    }
    m_paymentProcess.reset();
    m_threeDSBrowser->closeChallenge(reportLater);
}

bool PaymentController::startChargeRetry(const Process& process, const Error& error,
                                         const std::optional<QString>& cardId, const std::optional<QString>& rebillId)
{
    const auto source = presenter();
    // Null both for a data source that has gone and for one that is not of the charge kind; either
    // way no retry is offered.
    const auto dataSource = std::dynamic_pointer_cast<ChargePaymentControllerDataSource>(m_dataSource.lock());
    if (!source || !dataSource || !m_screens.chargeRetrySheet) {
        return false;
    }
    const auto retry = ChargeRetry::after(error, *process, *dataSource);
    if (!retry) {
        return false;
    }
    // The flag is shared because copies of the callback must agree on whether a choice was made.
    // The first call swaps false for true and goes on; a second one gets true back and returns, so
    // two taps cannot start two payments.
    const auto onChoice = [=, this,
                           hasChosen = std::make_shared<bool>(false)](const std::optional<PaymentSourceData>& choice) {
        if (std::exchange(*hasChosen, true)) {
            return;
        }
        // A payment that the customer repeats with another card is noted where this one was, while its owner holds
        // the journal.
        if (choice) {
            perform(payment_flow::Full{retry->paymentOptions}, *choice, m_journal);
        } else if (const auto delegate = m_delegate.lock()) {
            delegate->paymentControllerDidCancel(*this, *process, cardId, rebillId);
        }
    };
    m_screens.chargeRetrySheet->presentChargeRetry(source, retry->customerKey, retry->cardParentId,
                                                   ifAlive(weak_from_this(), onChoice));
    return true;
}

std::shared_ptr<ui::ViewController> PaymentController::presenter() const
{
    const auto uiProvider = m_uiProvider.lock();
    const auto controller = uiProvider ? uiProvider->viewControllerForPresentation() : nullptr;
    // A controller outside a window counts as none: a web challenge then fails with noPresenter,
    // and a refused charge is reported without an offer.
    return controller && controller->window() ? controller : nullptr;
}

} // namespace parvelo::acquiring
