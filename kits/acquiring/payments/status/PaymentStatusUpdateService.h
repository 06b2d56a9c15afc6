#pragma once

#include "kits/acquiring/payments/status/IPaymentStatusUpdateService.h"
#include "kits/acquiring/payments/status/PaymentStatusService.h"
#include "kits/acquiring/payments/status/RepeatedRequestHelper.h"

#include <memory>
#include <vector>

namespace parvelo::acquiring {

/// Polls GetState. Each payment has attempts and a pace of its own; releasing the service ends the polls silently.
///
/// A poll ends within `timeLimit`, its last request included: it asks again only while the next request can start
/// within it, however many attempts are left, and each request may take only what is left of it. After a lost answer
/// of a paying request, a payment still NEW has not been acted on yet until that request's paying window has passed,
/// and such a look spends no attempt; after that it has taken no money so far, but stays open: the poll ends with
/// `UnansweredPaymentError`, and a retry finishes that payment by its id. One found in its challenge after such a
/// loss has had its challenge opened by that request, whose page never came: the poll ends at that look with
/// `ChallengeWithTheBankError`, as for a page that could not be shown. A CANCELLED state that is
/// handed over is reported as cancelled; one that a look finds was the acquirer's own end, and fails as REJECTED does.
class PaymentStatusUpdateService final : public IPaymentStatusUpdateService {
public:
    PaymentStatusUpdateService(PaymentStatusService paymentStatusService, Seconds delay, int maxRequestRepeatCount,
                               Seconds timeLimit = Seconds::max());

    void setDelegate(std::weak_ptr<IPaymentStatusUpdateServiceDelegate> delegate) override;
    void startUpdateStatusIfNeeded(const FullPaymentData& data) override;

private:
    struct Poll;

    void decide(Poll& poll);
    void requestState(Poll& poll);
    void handleAnswer(Poll& poll, const Result<GetPaymentStatePayload>& answer);
    void end(Poll& poll, const std::optional<Error>& failure);
    [[nodiscard]] bool mayAsk(const Poll& poll) const;

    PaymentStatusService m_paymentStatusService;
    Seconds m_delay;
    int m_maxRequestRepeatCount;
    Seconds m_timeLimit;
    std::weak_ptr<IPaymentStatusUpdateServiceDelegate> m_delegate;
    std::vector<std::shared_ptr<Poll>> m_polls;
};

} // namespace parvelo::acquiring
