#pragma once

#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"
#include "platform/core/Error.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace parvelo::acquiring {

enum class PaymentPollingError { requestLimitExceeded };

[[nodiscard]] ErrorInfo errorInfo(PaymentPollingError error);

/// Asks for a payment's state, in rounds that share one budget of answers. It lives on the main queue; destroying it
/// ends a round silently.
class PaymentStatePoller final {
public:
    /// A round ends in one of the two. Either may destroy the poller.
    struct Delegate {
        /// With any answer that is not pending, paid or not, or with `requestLimitExceeded`.
        Completion<PaymentStatusResponse> didFinish;
        /// Too many requests have failed in a row; this is the last one's error.
        std::function<void(const Error&)> didGiveUp;
    };

    PaymentStatePoller(std::shared_ptr<KorvoUIPaymentService> paymentService, Delegate delegate);

    /// Does nothing during a round.
    void startRound(std::int64_t paymentId);

private:
    static constexpr int allowedFailuresInARow = 5;
    static constexpr int allowedAnswers = 5;

    void request();
    void requestLater();
    void handleFailure(const Error& error);
    void handleAnswer(const PaymentStatusResponse& answer);
    void finishRound(const Result<PaymentStatusResponse>& result);

    std::shared_ptr<KorvoUIPaymentService> m_paymentService;
    Delegate m_delegate;
    std::int64_t m_paymentId = 0;
    bool m_isPolling = false;
    int m_failuresLeft = allowedFailuresInARow;
    int m_answersLeft = allowedAnswers;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
