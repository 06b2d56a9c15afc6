#pragma once

#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Navigation/CommonCoordinatorAny.h"
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentResult/PaymentResultCoordinator.h"
#include "platform/core/Error.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Starts, over a coordinator's screen, the sheets whose own result does not matter: however the customer leaves one,
/// `then` follows. Nothing is started, and nothing follows, once that coordinator is gone.
class OutcomeSheets {
public:
    using Continuation = std::function<void()>;

    OutcomeSheets(std::weak_ptr<CommonCoordinatorAny> starter, std::shared_ptr<CommonDIContext> di);

    void showOrderCancelled(const Continuation& then) const;
    void showSDKUnavailable(const Continuation& then) const;
    void showRejection(const ScoringRejectedParams& params, const Continuation& then) const;
    void showSomethingWrong(const std::optional<Error>& error, SomethingWrongSource source,
                            const Continuation& then = {}) const;
    void showTerminalError(const std::optional<Error>& error, const Continuation& then) const;
    /// If the partner wants no success screen, `then` runs at once.
    void showOrderPaid(const Continuation& then) const;
    /// If the partner wants no pending screen, `then` runs at once.
    void showPaymentPending(const Continuation& then) const;
    /// Another customer has paid the order, or pays it: a payment of theirs is open at the acquirer.
    void showAnotherCustomersOrder(const std::optional<QString>& paymentId, bool isPaid,
                                   const Continuation& then) const;
    void showWithTheBank(const QString& paymentId, std::optional<Seconds> timeLeft, const Continuation& then) const;
    void showPaymentsUnchecked(const Continuation& then) const;
    void showInAnotherWindow(const Continuation& then) const;

private:
    void showResult(PaymentResultCoordinator::Mode mode, bool isWanted, const Continuation& then) const;
    template <class Sheet>
    void start(std::shared_ptr<Sheet> sheet, const Continuation& then) const;

    std::weak_ptr<CommonCoordinatorAny> m_starter;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
