#include "kits/acquiring/ui/polling/PaymentStatePoller.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr Seconds requestInterval{5};

// The other spelling, `formshowed`, counts as final.
bool isPending(PaymentStatus status)
{
    return status == PaymentStatus::new_ || status == PaymentStatus::unknown || status == PaymentStatus::formShowed;
}

} // namespace

ErrorInfo errorInfo(PaymentPollingError error)
{
    return {.domain = "PaymentPollingError", .code = std::to_underlying(error)};
}

PaymentStatePoller::PaymentStatePoller(std::shared_ptr<KorvoUIPaymentService> paymentService, Delegate delegate)
    : m_paymentService(std::move(paymentService))
    , m_delegate(std::move(delegate))
{
}

void PaymentStatePoller::startRound(std::int64_t paymentId)
{
    if (std::exchange(m_isPolling, true)) {
        return;
    }
    m_paymentId = paymentId;
    request();
}

void PaymentStatePoller::request()
{
    const auto handle = [this](const Result<PaymentStatusResponse>& answer) {
        if (answer) {
            handleAnswer(*answer);
        } else {
            handleFailure(answer.error());
        }
    };
    m_paymentService->getPaymentState(QString::number(m_paymentId), onMainQueue(ifAlive(m_lifetime, handle)));
}

void PaymentStatePoller::requestLater()
{
    DispatchQueue::main().asyncAfter(requestInterval, ifAlive(m_lifetime, [this] { request(); }));
}

void PaymentStatePoller::handleFailure(const Error& error)
{
    if (m_failuresLeft > 0) {
        --m_failuresLeft;
        requestLater();
        return;
    }
    m_isPolling = false;
    callIfSet(m_delegate.didGiveUp, error);
}

void PaymentStatePoller::handleAnswer(const PaymentStatusResponse& answer)
{
    m_failuresLeft = allowedFailuresInARow;
    --m_answersLeft;
    if (!isPending(answer.status)) {
        finishRound(answer);
    } else if (m_answersLeft > 0) {
        requestLater();
    } else {
        finishRound(std::unexpected(PaymentPollingError::requestLimitExceeded));
    }
}

void PaymentStatePoller::finishRound(const Result<PaymentStatusResponse>& result)
{
    m_isPolling = false;
    callIfSet(m_delegate.didFinish, result);
}

} // namespace parvelo::acquiring
