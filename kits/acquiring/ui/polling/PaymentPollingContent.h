#pragma once

#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerContent.h"
#include "platform/core/Error.h"
#include "platform/core/Lifetime.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace parvelo::acquiring {

/// A screen that sends the customer to another application to pay. `PaymentPollingViewController` wraps it, sets its
/// closures, and finishes the payment for it.
class PaymentPollingContent : public PullableContainerScrollableContent {
public:
    /// Drops the answers that are still awaited, so that nothing is opened for a payment that has ended.
    void stop() { m_attempt.reset(); }

    std::function<void(const QString& text)> didStartLoading;
    std::function<void()> didStopLoading;
    std::function<void(const PaymentStatusResponse&)> didUpdatePaymentStatusResponse;
    std::function<std::optional<PaymentStatusResponse>()> paymentStatusResponse;
    /// Once the alert has closed, the payment ends with the error.
    std::function<void(const QString& title, const std::optional<QString>& description, const Error&)> showAlert;
    /// The customer has been sent to pay.
    std::function<void()> didStartPayment;
    /// The payment cannot go on: the sheet closes as if the customer had closed it.
    std::function<void()> didCancelPayment;

protected:
    /// Wraps the next step of the attempt, for the main queue, so that it runs only if `stop()` has not come first.
    template <class Step>
    [[nodiscard]] auto unlessStopped(Step step)
    {
        return ifAlive(weak_from_this(), ifAlive(m_attempt, std::move(step)));
    }

private:
    Lifetime m_attempt;
};

} // namespace parvelo::acquiring
