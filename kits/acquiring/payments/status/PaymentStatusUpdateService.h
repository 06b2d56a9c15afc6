#pragma once

#include "kits/acquiring/payments/status/IPaymentStatusUpdateService.h"
#include "kits/acquiring/payments/status/PaymentStatusService.h"
#include "kits/acquiring/payments/status/RepeatedRequestHelper.h"

#include <memory>
#include <vector>

namespace parvelo::acquiring {

/// Polls GetState. Each payment has attempts and a pace of its own; releasing the service ends the polls silently.
/// Once `timeLimit` has passed since a poll began, an answer that does not end it ends it as its last attempt would,
/// however many attempts are left.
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
