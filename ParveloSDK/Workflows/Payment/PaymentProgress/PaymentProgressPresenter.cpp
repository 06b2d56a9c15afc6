#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Acquiring/AcquiringPaymentData.h"
#include "ParveloSDK/Services/Acquiring/IAcquiringFacade.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/Payment/IPaymentService.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentReports.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/IDeviceIDService.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "kits/acquiring/api/errors/KorvoError.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Overloaded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

using Code = PaymentProgressPresenterErrorCode;

constexpr std::int64_t firstAttempt = 1;

BRMAResult analyticsResult(PaymentConfirmationResult result)
{
    switch (result) {
    case PaymentConfirmationResult::confirmationSuccess: return BRMAResult::success;
    case PaymentConfirmationResult::confirmationPending: return BRMAResult::pending;
    case PaymentConfirmationResult::orderCancelled: return BRMAResult::fail;
    case PaymentConfirmationResult::rejected: return BRMAResult::rejected;
    }
    std::unreachable();
}

/// Whether the payment is known to have taken no money: the acquirer refused it, the issuer's challenge was never
/// answered or the acquirer ended it at its time-out, the payment's last state was a bad end (rejected, expired, or its
/// money handed back), or the acquirer had not acted on a request whose answer was lost by that request's deadline.
bool isRefusal(const AcquiringFacadeError& error)
{
    using enum AcquiringFacadeErrorCode;
    switch (error.errorCode()) {
    case noMoney:
    case unsuccessfulPaymentControllerStatus:
    case bankPageNotLoaded:
    case notAuthenticated:
    case challengeTimedOut: return true;
    case paymentControllerFailed:
        return (error.apiError() && error.apiError()->failureError) || error.firstError<acquiring::KorvoError>();
    }
    std::unreachable();
}

std::int64_t millisecondsSince(Seconds start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::current()->uptime() - start).count();
}

} // namespace

PaymentProgressPresenter::PaymentProgressPresenter(std::shared_ptr<CommonDIContext> di,
                                                   acquiring::PaymentSourceData paymentSource,
                                                   BRMAPayMethod analyticsPaymentMethod, OrderStatus orderStatus)
    : m_di(std::move(di))
    , m_paymentSource(std::move(paymentSource))
    , m_analyticsPaymentMethod(analyticsPaymentMethod)
    , m_orderStatus(std::move(orderStatus))
{
}

void PaymentProgressPresenter::updateOrderStatusAndPay()
{
    m_di->analyticsService()->checkPaymentShown(partnerId(), m_analyticsPaymentMethod);
    m_di->brkOrderService()->resume(orderId(),
                                    ifAlive(weak_from_this(), [this](const OrderResult& result) { payIfDue(result); }));
}

void PaymentProgressPresenter::closeButtonTapped()
{
    callIfSet(navigation.onClose);
}

// Nothing ends the purchase after this: the payment in flight is named now.
PaymentProgressPresenter::~PaymentProgressPresenter()
{
    if (m_claim && !m_isLeftNamed) {
        m_di->pendingPaymentNote()->write(m_claim->record().paymentId,
                                          "its coordinator was destroyed while it was under way");
    }
}

void PaymentProgressPresenter::notePaymentLeft(const QString& reason)
{
    if (m_claim && !std::exchange(m_isLeftNamed, true)) {
        m_di->pendingPaymentNote()->note(m_claim->record().paymentId, reason);
    }
}

void PaymentProgressPresenter::retryPayment()
{
    if (!m_state.paymentFailedFillFailed) {
        return;
    }
    const auto completion = [this, payment = *m_state.paymentFailedFillFailed](const OrderResult& result) {
        notifyAgainIfDue(payment, result);
    };
    m_di->brkOrderService()->resume(orderId(), ifAlive(weak_from_this(), completion));
}

void PaymentProgressPresenter::aquiringFacade(IAcquiringFacade& /*facade*/, const AcquiringPaymentSuccess& success)
{
    m_di->loggingService()->log(SDKEvents::successfullyPaid(m_paymentSource));

    const PaymentDetails payment{
        .appId = orderId(),
        .paymentId = success.paymentId,
        .rebillId = success.rebillId,
        .paymentSource = m_paymentSource,
        .cardId = success.cardId,
    };
    const auto completion = [this](const PaymentConfirmationDetails& details) { reportPaymentStatus(details); };
    m_di->paymentService()->confirmPayment(payment, ifAlive(weak_from_this(), completion));
}

void PaymentProgressPresenter::handleAcquiringFinished(const AcquiringFacadeError& acquiringError,
                                                       const std::optional<QString>& paymentId,
                                                       const QString& eacqErrorCode)
{
    m_di->analyticsService()->checkPaymentEACQError(partnerId(), eacqErrorCode, m_analyticsPaymentMethod);
    m_di->loggingService()->logError(PaymentProgressPresenterError(Code::paymentFailed, acquiringError));
    // Where the answer was lost the record stays, and the next offer of a payment asks the acquirer first.
    releasePayment(isRefusal(acquiringError) ? Release::unpaid : Release::keep,
                   [this, failed = FailedPayment{acquiringError, paymentId, eacqErrorCode}] {
                       notifyBackendOfPaymentFailure(failed);
                   });
}

// The customer cancelled the app-based challenge, and its ACS answered the cancel: no result of it will come.
void PaymentProgressPresenter::handleAcquiringCancelled()
{
    releasePayment(Release::unpaid, [this] { callIfSet(navigation.onBankPageClosed); });
}

// Nothing has been taken yet, and nothing is final: the record keeps the payment for the retry, which finishes it.
void PaymentProgressPresenter::handleAcquiringOpen(const QString& paymentId, const QString& reason)
{
    m_di->pendingPaymentNote()->note(paymentId, reason);
    m_di->analyticsService()->checkPaymentResult(partnerId(), BRMAResult::pending, m_analyticsPaymentMethod);
    releasePayment(Release::keep);
    callIfSet(navigation.onPaymentOpen);
}

// The record noted the challenge's life as it began, and keeps it: until then no new payment of the order opens. The
// customer is told no more than is left of it, however long the answer that opened it travelled.
void PaymentProgressPresenter::handleAcquiringWithTheBank(const QString& paymentId, const QString& reason)
{
    const auto left = m_claim ? m_claim->timeLeftToTell(*Clock::current().get()) : std::nullopt;
    m_di->pendingPaymentNote()->note(paymentId, reason);
    m_di->analyticsService()->checkPaymentResult(partnerId(), BRMAResult::pending, m_analyticsPaymentMethod);
    releasePayment(Release::keep);
    callIfSet(navigation.onWithTheBank, paymentId, left);
}

// The acquirer has the payment, opened and never paid: the console names it, so that it can be told from the retry's.
void PaymentProgressPresenter::handleAcquiringNotRecorded(const QString& paymentId, const Error& cause)
{
    const QString description = QString("the acquirer opened the payment %1, which was never paid, but ").arg(paymentId)
                                + cause.localizedDescription();
    releasePayment(Release::unpaid, [this, notRecorded = Error(ErrorInfo{
                                               .domain = cause.domain(),
                                               .code = cause.code(),
                                               .localizedDescription = description,
                                               .reason = description,
                                           })] { reportNotRecorded(notRecorded); });
}

// A failure reported to the backend might let the customer pay again while this payment still goes through.
void PaymentProgressPresenter::handleAcquiringUnsettled(const QString& paymentId, const QString& reason)
{
    m_di->pendingPaymentNote()->note(paymentId, reason);
    m_di->analyticsService()->checkPaymentResult(partnerId(), BRMAResult::pending, m_analyticsPaymentMethod);
    releasePayment(Release::keep);
    callIfSet(navigation.onPaymentPending);
}

void PaymentProgressPresenter::payIfDue(const OrderResult& result)
{
    if (!result) {
        reportResumeError(result.error());
        return;
    }
    const BRKOrderStatusResponse& order = result->orderStatusResponse;
    if (order.stage == BRKOrderStage::payment) {
        startAcquiringPayment(order.autofill ? order.autofill->contact.email : std::nullopt);
        return;
    }
    if (!reportIfSettled(order)) {
        callIfSet(navigation.onSomethingWrong, PaymentProgressPresenterError(Code::incorrectOrderStage));
    }
}

void PaymentProgressPresenter::reportResumeError(const BRKOrderServiceError& error)
{
    if (error.errorCode() == BRKOrderServiceErrorCode::noAuthorization) {
        callIfSet(navigation.onAuthRevoked);
        return;
    }
    const PaymentProgressPresenterError resumeError(Code::resumeFailed, error);
    m_di->loggingService()->logError(resumeError);
    callIfSet(navigation.onOrderResumeError, resumeError);
}

bool PaymentProgressPresenter::reportIfSettled(const BRKOrderStatusResponse& order)
{
    switch (order.stage) {
    case BRKOrderStage::paid: callIfSet(navigation.onPaymentSuccess); return true;
    case BRKOrderStage::canceled: callIfSet(navigation.onOrderCancelled); return true;
    case BRKOrderStage::rejected:
        callIfSet(navigation.onRejected, ScoringRejectedParams{order.rejectionInfo});
        return true;
    case BRKOrderStage::new_:
    case BRKOrderStage::filling:
    case BRKOrderStage::payment:
    case BRKOrderStage::paymentFail: return false;
    }
    std::unreachable();
}

void PaymentProgressPresenter::startAcquiringPayment(const std::optional<QString>& email)
{
    if (view.expired()) {
        return;
    }
    const BRKOrderStatusResponse& order = m_orderStatus.orderStatusResponse;
    if (!firstPaymentAmount(order.paymentInfo)) {
        callIfSet(navigation.onSomethingWrong, std::nullopt);
        return;
    }
    // The payment's claim comes first: its write locks the order and sees, within its own transaction, whether a record
    // stands in the way, so that an order without one is locked once here and its record read by that write alone.
    // Only where one stands, another purchase holds the order, or the file does not take the record, is the earlier
    // payment looked at.
    payFirstPart(email, nullptr,
                 [this, email](const std::optional<Error>& failure) { lookAtEarlierPayment(email, failure); });
}

void PaymentProgressPresenter::lookAtEarlierPayment(const std::optional<QString>& email,
                                                    const std::optional<Error>& claimFailure)
{
    if (view.expired()) {
        return;
    }
    // An earlier payment of the order that no purchase runs, such as one of this purchase whose bank page the customer
    // has just closed, may still take the money: it is asked about first, as a start of the order would. The look
    // holds the order from then on, and hands its hold to the payment that it lets go on.
    const ParveloPaymentConfiguration& configuration = m_di->partnerPaymentConfig();
    // What the record alone tells comes on the next turn; an answer of the acquirer may take its request's time-out,
    // and a records file that another process holds as long as a write waits for it: the spinner says so then.
    const auto isShown = std::make_shared<bool>(false);
    const auto onChecked = [this, email, claimFailure, isShown](const UnfinishedPayment& found) {
        if (std::exchange(*isShown, false)) {
            showEarlierPaymentLook(false);
        }
        payAfterEarlierPayment(found, email, claimFailure);
    };
    const auto waits = [this, isShown](UnfinishedPaymentCheck::Wait) {
        *isShown = true;
        showEarlierPaymentLook(true);
    };
    m_di->unfinishedPaymentCheck()->check(paymentRecordOrderKey(configuration),
                                          paymentRecordCustomer(configuration, m_orderStatus.orderStatusResponse),
                                          ifAlive(weak_from_this(), onChecked), ifAlive(weak_from_this(), waits));
}

void PaymentProgressPresenter::showEarlierPaymentLook(bool isLooking)
{
    if (const auto screen = view.lock()) {
        screen->showEarlierPaymentLook(isLooking);
    }
}

void PaymentProgressPresenter::payAfterEarlierPayment(const UnfinishedPayment& found,
                                                      const std::optional<QString>& email,
                                                      const std::optional<Error>& claimFailure)
{
    using namespace unfinished_payment;
    const Overloaded next{
        // On a later turn, under the look's hold of the order, which it hands over unless the order's lock could not
        // be taken: the payment's claim then fails with that lock's cause. A file that has just refused the claim's
        // write is not written again: nothing was sent, and the error screen's retry pays anew.
        [&](const None& none) {
            if (claimFailure) {
                reportNotRecorded(*claimFailure);
                return;
            }
            DispatchQueue::main().async(
                ifAlive(weak_from_this(), [this, email, claim = none.claim] { payFirstPart(email, claim); }));
        },
        [this](const Reported& report) { reportPaymentStatus(report.confirmation); },
        [this](const UnderWay& underWay) {
            m_di->pendingPaymentNote()->note(underWay.paymentId, underWay.reason);
            callIfSet(navigation.onPaymentPending);
        },
        // Nothing is known of it: no result is promised, and no new payment offered until a look can tell.
        [this](const Unknown& unknown) {
            m_di->pendingPaymentNote()->note(unknown.paymentId, unknown.cause);
            callIfSet(navigation.onPaymentsUnchecked);
        },
        [this](const AnotherCustomers& other) {
            m_di->pendingPaymentNote()->note(other.paymentId, other.isPaid
                                                                  ? "another customer of this app has paid the order"
                                                                  : "another customer of this app pays the order");
            callIfSet(navigation.onPaymentPending);
        },
        [&](const Open& open) { finishOpenPayment(open.paymentId, open.claim, email); },
        [this](const WithTheBank& withTheBank) {
            m_di->pendingPaymentNote()->note(withTheBank.paymentId, WithTheBank::reason);
            callIfSet(navigation.onWithTheBank, withTheBank.paymentId, withTheBank.timeLeft);
        },
        [this](const Unchecked& unchecked) {
            m_di->pendingPaymentNote()->note(std::nullopt, unchecked.cause);
            callIfSet(navigation.onPaymentsUnchecked);
        },
        [this](const InAnotherPurchase& other) {
            m_di->pendingPaymentNote()->note(other.paymentId, InAnotherPurchase::reason);
            callIfSet(navigation.onInAnotherPurchase);
        },
    };
    std::visit(next, found);
}

void PaymentProgressPresenter::finishOpenPayment(const QString& paymentId, std::shared_ptr<PaymentClaim> claim,
                                                 const std::optional<QString>& email)
{
    if (view.expired()) {
        return;
    }
    // A payment opened for an earlier application of the order, as another amount makes, pays that one: it is left
    // to the acquirer, and the order waits for it.
    if (claim->record().appId != m_orderStatus.orderStatusResponse.appId) {
        m_di->pendingPaymentNote()->note(paymentId, "it is open for an earlier application of the order");
        callIfSet(navigation.onPaymentPending);
        return;
    }
    m_claim = std::move(claim);
    const auto phone = m_di->ssoCredentialsStorage()->phoneNumber();
    const auto options =
        makeAcquiringPaymentData(m_paymentSource, m_orderStatus, phone, email, m_di->deviceIdService()->deviceId());
    pay(acquiring::payment_flow::Finish{paymentId, options.customerOptions});
}

void PaymentProgressPresenter::payFirstPart(const std::optional<QString>& email, std::shared_ptr<PaymentClaim> held,
                                            ClaimRefused refused)
{
    if (view.expired()) {
        return;
    }
    const auto phone = m_di->ssoCredentialsStorage()->phoneNumber();
    const QString deviceId = m_di->deviceIdService()->deviceId();
    const auto options = makeAcquiringPaymentData(m_paymentSource, m_orderStatus, phone, email, deviceId);
    claimPayment(
        std::move(held), [this, options] { pay(acquiring::payment_flow::Full{options}); }, std::move(refused));
}

void PaymentProgressPresenter::pay(const acquiring::PaymentFlow& flow)
{
    const BRKOrderStatusResponse& order = m_orderStatus.orderStatusResponse;
    const auto facade = m_di->acquiringFacadeDecorator();
    facade->setDelegate(weak_from_this());
    facade->payment(view, order.terminal, order.publicKey, m_paymentSource, flow, m_claim);
}

void PaymentProgressPresenter::claimPayment(std::shared_ptr<PaymentClaim> held, std::function<void()> pay,
                                            ClaimRefused refused)
{
    const BRKOrderStatusResponse& order = m_orderStatus.orderStatusResponse;
    const ParveloPaymentConfiguration& configuration = m_di->partnerPaymentConfig();
    const PaymentRecord record{
        .orderKey = paymentRecordOrderKey(configuration),
        .customer = paymentRecordCustomer(configuration, order),
        .appId = order.appId,
        .terminalKey = order.terminal,
        .publicKey = order.publicKey,
        .kind = paymentKindOf(m_paymentSource),
        .maskedPan = maskedCardNumber(m_paymentSource),
    };
    const auto self = weak_from_this();
    // Nothing has been sent for a claim that comes once the purchase has gone, which gives the order up again.
    const auto isGone = [self](const std::shared_ptr<PaymentClaim>& claim) {
        const auto presenter = self.lock();
        if (presenter && !presenter->view.expired()) {
            return false;
        }
        if (claim) {
            claim->settleUnpaid();
        }
        return true;
    };
    if (held) {
        held->renewWhenTheFileAllows(record, [self, held, isGone, pay = std::move(pay)](const Result<void>& renewed) {
            if (isGone(renewed ? held : nullptr)) {
                return;
            }
            self.lock()->payClaimed(
                renewed ? Result<std::shared_ptr<PaymentClaim>>(held) : std::unexpected(renewed.error()), {}, pay);
        });
        return;
    }
    m_di->paymentRecords()->claimWhenTheFileAllows(
        record, [self, isGone, orderKey = record.orderKey, pay = std::move(pay),
                 refused = std::move(refused)](const Result<std::shared_ptr<PaymentClaim>>& claim) {
            if (isGone(claim ? *claim : nullptr)) {
                return;
            }
            if (refused && !(claim && *claim)) {
                refused(claim ? std::nullopt : std::optional<Error>(claim.error()));
                return;
            }
            self.lock()->payClaimed(claim, orderKey, pay);
        });
}

void PaymentProgressPresenter::payClaimed(const Result<std::shared_ptr<PaymentClaim>>& claim, const QString& orderKey,
                                          const std::function<void()>& pay)
{
    if (!claim) {
        reportNotRecorded(claim.error());
        return;
    }
    m_claim = *claim;
    if (!m_claim) {
        // Read off the main thread, as the look reads it: the spinner says so where that waits for the file.
        const auto told = [this](const Result<std::optional<PaymentRecord>>& found) {
            const PaymentRecord* const held = found && *found ? &**found : nullptr;
            if (held && held->settledAt) {
                m_di->pendingPaymentNote()->note(held->paymentId, "it has taken the money for the order");
                callIfSet(navigation.onPaymentPending);
            } else {
                m_di->pendingPaymentNote()->note(held ? held->paymentId : std::nullopt,
                                                 unfinished_payment::InAnotherPurchase::reason);
                callIfSet(navigation.onInAnotherPurchase);
            }
        };
        m_di->paymentRecords()->findWhenTheFileAllows(
            orderKey, ifAlive(weak_from_this(), told),
            ifAlive(weak_from_this(), [this] { showEarlierPaymentLook(true); }));
        return;
    }
    pay();
}

// Nothing was paid, and the backend has nothing to hear: the order stays as it was for the retry.
void PaymentProgressPresenter::reportNotRecorded(const Error& cause)
{
    const PaymentProgressPresenterError error(Code::paymentNotRecorded, cause);
    m_di->loggingService()->logError(error);
    if (PaymentRecords::cannotHoldRecords(cause)) {
        callIfSet(navigation.onDeviceCannotPay, error);
        return;
    }
    callIfSet(navigation.onOrderResumeError, error);
}

void PaymentProgressPresenter::releasePayment(Release release, std::function<void()> then)
{
    const auto claim = std::exchange(m_claim, nullptr);
    if (!claim || release == Release::keep) {
        callIfSet(then);
        return;
    }
    // The record is written whether or not the purchase is still there to hear it.
    auto settled = ifAlive(weak_from_this(), [then = std::move(then)] { callIfSet(then); });
    if (release == Release::unpaid) {
        claim->settleUnpaid(std::move(settled));
    } else {
        claim->settle(std::move(settled));
    }
}

void PaymentProgressPresenter::reportPaymentStatus(const PaymentConfirmationDetails& details)
{
    m_di->analyticsService()->checkPaymentResult(partnerId(), analyticsResult(details.result),
                                                 m_analyticsPaymentMethod);
    if (details.stage == BRKOrderStage::paid) {
        m_di->loggingService()->log(SDKEvents::notifiedPaidSuccess());
    } else if (details.stage) {
        m_di->loggingService()->log(SDKEvents::notifiedPaidError(*details.stage));
    }
    const bool isPending = details.result == PaymentConfirmationResult::confirmationPending;
    if (isPending) {
        m_di->pendingPaymentNote()->note(m_claim ? m_claim->record().paymentId : std::nullopt,
                                         "it took the money, but the backend has not confirmed the order");
    }
    releasePayment(isPending ? Release::keep : Release::reported, [this, details] { routeConfirmation(details); });
}

void PaymentProgressPresenter::routeConfirmation(const PaymentConfirmationDetails& details)
{
    switch (details.result) {
    case PaymentConfirmationResult::confirmationSuccess: return callIfSet(navigation.onPaymentSuccess);
    case PaymentConfirmationResult::confirmationPending: return callIfSet(navigation.onPaymentPending);
    case PaymentConfirmationResult::orderCancelled: return callIfSet(navigation.onOrderCancelled);
    case PaymentConfirmationResult::rejected: return callIfSet(navigation.onRejected, details.rejection);
    }
}

void PaymentProgressPresenter::notifyBackendOfPaymentFailure(const FailedPayment& payment)
{
    const Seconds start = Clock::current()->uptime();
    const auto completion = [this, payment, start](const PaymentFailureConfirmationDetails& details) {
        if (details.stage) {
            const std::int64_t attempt = details.paymentAttemptNumber.value_or(firstAttempt);
            m_di->loggingService()->log(
                SDKEvents::notifiedPaymentFail(payment.paymentId, millisecondsSince(start), *details.stage, attempt));
        }
        routeFailure(payment, details);
    };
    m_di->paymentService()->confirmPaymentFailure(orderId(), payment.paymentId, m_paymentSource,
                                                  ifAlive(weak_from_this(), completion));
}

void PaymentProgressPresenter::routeFailure(const FailedPayment& payment,
                                            const PaymentFailureConfirmationDetails& details)
{
    using enum PaymentFailureConfirmationDetails::Result;

    m_state.paymentFailedFillFailed.reset();
    switch (details.result) {
    case rejected: return callIfSet(navigation.onRejected, details.rejection);
    case fillFailed:
        m_state.paymentFailedFillFailed.emplace(payment);
        return callIfSet(navigation.onPaymentFailureFillFailed,
                         PaymentProgressPresenterError(Code::paymentFailedFillFailed, details.error));
    case alreadyPaid: return callIfSet(navigation.onPaymentSuccess);
    case paymentPending:
        m_di->pendingPaymentNote()->note(payment.paymentId, "the backend holds the order as still being paid");
        return callIfSet(navigation.onPaymentPending);
    case cancelled: return callIfSet(navigation.onOrderCancelled);
    case tryToPayAgain: return reportDeclined(payment);
    }
}

void PaymentProgressPresenter::reportDeclined(const FailedPayment& payment)
{
    if (payment.acquiringError.errorCode() == AcquiringFacadeErrorCode::noMoney) {
        callIfSet(navigation.onNoMoney);
    } else {
        const PaymentProgressPresenterError error(Code::paymentFailed, payment.acquiringError);
        callIfSet(navigation.onPaymentFailed, error, payment.eacqErrorCode);
    }
}

void PaymentProgressPresenter::notifyAgainIfDue(const FailedPayment& payment, const OrderResult& result)
{
    if (!result) {
        callIfSet(navigation.onPaymentFailureResumeFailed,
                  PaymentProgressPresenterError(Code::paymentFailedResumeFailed, result.error()));
    } else if (result->orderStatusResponse.stage == BRKOrderStage::payment) {
        notifyBackendOfPaymentFailure(payment);
    } else if (!reportIfSettled(result->orderStatusResponse)) {
        callIfSet(navigation.onPaymentFailureResumeFailed,
                  PaymentProgressPresenterError(Code::paymentFailedResumeFailed));
    }
}

const QString& PaymentProgressPresenter::partnerId() const
{
    return m_di->partnerPaymentConfig().partner.id;
}

} // namespace parvelo
