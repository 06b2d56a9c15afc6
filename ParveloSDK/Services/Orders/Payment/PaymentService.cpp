/*
 * Reports a payment's end to the backend and turns the answers into confirmations. A success goes
 * through `fillPaymentSuccess`, then `complete` if the order is still in the payment stage, then
 * `finishOrPoll`, which answers on a final stage or hands over to `resumeUntilFinal`. A failure
 * takes a single request and is never polled. Callbacks that use the service again are tied to
 * `m_lifetime`, as an answer may come after it has gone.
 */
#include "ParveloSDK/Services/Orders/Payment/PaymentService.h"

#include "ParveloSDK/Services/Orders/Payment/PaymentReports.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr int firstAttempt = 1;
// Counts the requests, not the waits: ten requests have nine waits of `resumeInterval` between
// them, so polling takes at least nine seconds before it gives up.
constexpr int maxResumeAttempts = 10;
constexpr std::chrono::seconds resumeInterval{1};

/// Nothing while the order's fate is unknown: after a failed request, or in a waiting stage.
std::optional<PaymentConfirmationDetails> finalConfirmation(const OrderResult& result)
{
    if (!result) {
        return std::nullopt;
    }
    using enum PaymentConfirmationResult;
    const BRKOrderStatusResponse& order = result->orderStatusResponse;
    switch (order.stage) {
    case BRKOrderStage::paid: return PaymentConfirmationDetails{confirmationSuccess, order.stage};
    case BRKOrderStage::canceled: return PaymentConfirmationDetails{orderCancelled, order.stage};
    case BRKOrderStage::rejected: return PaymentConfirmationDetails{rejected, order.stage, {order.rejectionInfo}};
    default: return std::nullopt;
    }
}

// `payment` is an answer of its own here, since the customer may try again, while
// `finalConfirmation` takes the same stage as a reason to keep polling.
PaymentFailureConfirmationDetails::Result failureResult(BRKOrderStage stage)
{
    using enum PaymentFailureConfirmationDetails::Result;
    switch (stage) {
    case BRKOrderStage::rejected: return rejected;
    case BRKOrderStage::canceled: return cancelled;
    case BRKOrderStage::payment: return tryToPayAgain;
    case BRKOrderStage::paid: return alreadyPaid;
    default: return fillFailed;
    }
}

PaymentFailureConfirmationDetails failureConfirmation(const OrderResult& result)
{
    if (!result) {
        // Shares `fillFailed` with an unexpected stage; only this case carries an error, and only
        // the other carries a stage.
        return {.result = PaymentFailureConfirmationDetails::Result::fillFailed, .error = result.error()};
    }
    const BRKOrderStatusResponse& order = result->orderStatusResponse;
    return {
        .result = failureResult(order.stage),
        .stage = order.stage,
        .paymentAttemptNumber = order.options.value_or(BRKOptions{}).paymentAttemptNumber,
        .rejection = {order.rejectionInfo},
    };
}

} // namespace

PaymentService::PaymentService(std::shared_ptr<IBRKOrderService> orderService,
                               std::shared_ptr<IDemoFlowService> demoFlowService)
    : m_orderService(std::move(orderService))
    , m_demoFlowService(std::move(demoFlowService))
{
}

void PaymentService::confirmPayment(const PaymentDetails& details, ConfirmationCompletion completion)
{
    const auto report = paymentSuccessReport(details, m_demoFlowService->demoFlow());
    // The demo state is read again when the answer comes. For the demo's late success this first
    // confirmation is dropped, and the caller hears only the one that follows the second report.
    fillPaymentSuccess(report, [this, report, completion](const PaymentConfirmationDetails& confirmation) {
        if (m_demoFlowService->demoFlow() == DemoFlowState::pendingPaymentSuccess) {
            settleDemoPayment(report, completion);
        } else {
            completion(confirmation);
        }
    });
}

void PaymentService::confirmPaymentFailure(const QString& orderId, const std::optional<QString>& paymentId,
                                           const acquiring::PaymentSourceData& paymentSource,
                                           FailureCompletion completion)
{
    const auto report = paymentFailureReport(orderId, paymentId, paymentSource, m_demoFlowService->demoFlow());
    // Holds the completion alone and nothing of the service, so it needs no tie to `m_lifetime`.
    const auto answer = [completion](const OrderResult& result) { completion(failureConfirmation(result)); };
    m_orderService->fillPaymentFailure(report, answer);
}

void PaymentService::fillPaymentSuccess(const BRKFillPaymentSuccessRequest& report,
                                        const ConfirmationCompletion& completion)
{
    // A failed report goes to `finish` as well, which polls the order instead of giving the error
    // to the caller: the request may have reached the backend although its answer did not.
    const auto proceed = [this, orderId = report.id, finish = finishOrPoll(report.id, completion)](OrderResult result) {
        if (result && result->orderStatusResponse.stage == BRKOrderStage::payment) {
            m_orderService->complete(orderId, BRKCompleteRequest::Stage::payment, finish);
        } else {
            finish(std::move(result));
        }
    };
    m_orderService->fillPaymentSuccess(report, ifAlive(m_lifetime, proceed));
}

void PaymentService::settleDemoPayment(BRKFillPaymentSuccessRequest report, const ConfirmationCompletion& completion)
{
    // Changes this method's own copy; the report sent first went out with `pendingPayment`.
    report.values.demoFlow = BRKDemoFlow::paymentSuccess;
    fillPaymentSuccess(report, [completion](PaymentConfirmationDetails confirmation) {
        // Only a success is turned into pending, and its stage stays `paid`. A rejection or
        // cancellation reaches the caller as it is.
        if (confirmation.result == PaymentConfirmationResult::confirmationSuccess) {
            confirmation.result = PaymentConfirmationResult::confirmationPending;
        }
        completion(std::move(confirmation));
    });
}

void PaymentService::resumeUntilFinal(const QString& orderId, int attempt, const ConfirmationCompletion& completion)
{
    // Each round passes on its number plus one: the ninth request, if not final, schedules the
    // tenth, and the tenth answers `confirmationPending` whether it failed or found a waiting
    // stage.
    const auto tryAgain = ifAlive(m_lifetime, [=, this] { resumeUntilFinal(orderId, attempt + 1, completion); });
    m_orderService->resume(orderId, ifAlive(m_lifetime, [attempt, tryAgain, completion](const OrderResult& result) {
                               if (const auto confirmation = finalConfirmation(result)) {
                                   completion(*confirmation);
                               } else if (attempt < maxResumeAttempts) {
                                   DispatchQueue::main().asyncAfter(resumeInterval, tryAgain);
                               } else {
                                   completion({.result = PaymentConfirmationResult::confirmationPending});
                               }
                           }));
}

OrderCompletion PaymentService::finishOrPoll(const QString& orderId, const ConfirmationCompletion& completion)
{
    // The completion is called once at most, either here or at the end of the polling.
    return ifAlive(m_lifetime, [this, orderId, completion](const OrderResult& result) {
        if (const auto confirmation = finalConfirmation(result)) {
            completion(*confirmation);
        } else {
            resumeUntilFinal(orderId, firstAttempt, completion);
        }
    });
}

} // namespace parvelo
