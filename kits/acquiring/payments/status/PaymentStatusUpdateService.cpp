#include "kits/acquiring/payments/status/PaymentStatusUpdateService.h"

#include "kits/acquiring/api/errors/KorvoError.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/status/MoneyReturnedError.h"
#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

namespace parvelo::acquiring {

namespace {

/// How a payment that has reached a final state ends: none for one that is paid, or that the customer cancelled.
std::optional<Error> failureOf(PaymentStatus status)
{
    using enum PaymentStatus;
    switch (status) {
    case rejected: return KorvoError{KorvoError::Code::rejected};
    case deadlineExpired: return KorvoError{KorvoError::Code::timeout};
    case reversed:
    case refunded: return MoneyReturnedError{status};
    default: return std::nullopt;
    }
}

} // namespace

struct PaymentStatusUpdateService::Poll {
    Poll(FullPaymentData data, int requestRepeatCount, Seconds delay)
        : data(std::move(data))
        , requestRepeatCount(requestRepeatCount)
        , repeatedRequestHelper(delay)
        , start(Clock::current()->uptime())
    {
    }

    FullPaymentData data;
    /// How many more requests may be sent.
    int requestRepeatCount;
    RepeatedRequestHelper repeatedRequestHelper;
    Seconds start;
    Lifetime lifetime;
};

PaymentStatusUpdateService::PaymentStatusUpdateService(PaymentStatusService paymentStatusService, Seconds delay,
                                                       int maxRequestRepeatCount, Seconds timeLimit)
    : m_paymentStatusService(std::move(paymentStatusService))
    , m_delay(delay)
    , m_maxRequestRepeatCount(maxRequestRepeatCount)
    , m_timeLimit(timeLimit)
{
}

void PaymentStatusUpdateService::setDelegate(std::weak_ptr<IPaymentStatusUpdateServiceDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

void PaymentStatusUpdateService::startUpdateStatusIfNeeded(const FullPaymentData& data)
{
    m_polls.push_back(std::make_shared<Poll>(data, m_maxRequestRepeatCount, m_delay));
    decide(*m_polls.back());
}

void PaymentStatusUpdateService::decide(Poll& poll)
{
    const PaymentStatus status = poll.data.payload.status;
    if (isFinal(status)) {
        end(poll, failureOf(status));
    } else if (!mayAsk(poll)) {
        end(poll, KorvoError{KorvoError::Code::timeout});
    } else {
        requestState(poll);
    }
}

void PaymentStatusUpdateService::requestState(Poll& poll)
{
    const auto onAnswer = ifAlive(
        poll.lifetime, [this, &poll](const Result<GetPaymentStatePayload>& answer) { handleAnswer(poll, answer); });
    poll.repeatedRequestHelper.executeWithWaitingIfNeeded([this, &poll, onAnswer] {
        const Seconds left = m_timeLimit - (Clock::current()->uptime() - poll.start);
        m_paymentStatusService.getPaymentState(poll.data.payload.paymentId, left, onAnswer);
    });
}

void PaymentStatusUpdateService::handleAnswer(Poll& poll, const Result<GetPaymentStatePayload>& answer)
{
    if (answer) {
        poll.data.payload = *answer;
    }
    const auto& lost = poll.data.lostAnswer;
    const PaymentSent sent{.isPaying = true, .awaitedUntil = lost ? std::optional(lost->mayArriveUntil) : std::nullopt};
    const std::optional<PaymentOutlook> outlook =
        answer ? std::optional(outlookOf(answer->status, sent, Clock::current()->uptime())) : std::nullopt;
    // A payment still NEW while its paying request may yet arrive is waited for without spending an attempt.
    const bool isAwaited = lost && outlook && outlook->isOpen && outlook->until;
    if (!isAwaited) {
        --poll.requestRepeatCount;
    }
    if (lost && outlook && outlook->isOpen && !outlook->until) {
        // Not acted on yet, and not final: the request may still be acted on late, and a retry finishes this payment.
        end(poll, UnansweredPaymentError{lost->cause});
    } else if (lost && answer && meaningOf(answer->status).awaits == PaymentAwaits::issuersResult) {
        // The acquirer opened a challenge, whose page went with the answer: it is with the bank for as long as the
        // challenge lives, as a page lost from the start is, and no look of this poll can see it end sooner.
        end(poll, ChallengeWithTheBankError{answer->paymentId, "the answer that opened the bank's challenge was lost"});
    } else if (answer && answer->status == PaymentStatus::cancelled) {
        // Only a hand-over tells of the customer's own cancel; a payment that the acquirer has cancelled since then
        // ended without the money as a rejected one does.
        end(poll, KorvoError{KorvoError::Code::rejected});
    } else if (answer) {
        decide(poll);
    } else if (!mayAsk(poll)) {
        end(poll, answer.error());
    } else {
        requestState(poll);
    }
}

void PaymentStatusUpdateService::end(Poll& poll, const std::optional<Error>& failure)
{
    const FullPaymentData data = std::move(poll.data);
    std::erase_if(m_polls, [&](const auto& candidate) { return candidate.get() == &poll; });

    const auto delegate = m_delegate.lock();
    if (!delegate) {
        return;
    }
    if (failure) {
        delegate->paymentStatusDidFail(data, *failure);
    } else if (data.payload.status == PaymentStatus::cancelled) {
        delegate->paymentStatusDidCancel(data);
    } else {
        delegate->paymentStatusDidFinish(data);
    }
}

// The next request starts within one delay of now.
bool PaymentStatusUpdateService::mayAsk(const Poll& poll) const
{
    return poll.requestRepeatCount >= 1 && Clock::current()->uptime() - poll.start + m_delay < m_timeLimit;
}

} // namespace parvelo::acquiring
