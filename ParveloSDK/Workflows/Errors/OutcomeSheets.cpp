/*
 * Starts the closing sheets as modals over the starter's screen and runs a continuation when one
 * ends. The show methods build the matching coordinator and pass it to start(), which drops the
 * sheet's result. The paid and pending outcomes go through showResult() first, since the partner's
 * configuration may want no screen for them. The starter is held weakly, and without it neither a
 * sheet nor a continuation comes.
 */
#include "ParveloSDK/Workflows/Errors/OutcomeSheets.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Workflows/Errors/AnotherCustomersOrderCoordinator.h"
#include "ParveloSDK/Workflows/Errors/OrderCancelledCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SDKUnavailableErrorCoordinator.h"
#include "ParveloSDK/Workflows/Errors/TerminalErrorCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/InAnotherWindowCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentsUncheckedCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentResult/PaymentResultCoordinator.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedCoordinator.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo {

OutcomeSheets::OutcomeSheets(std::weak_ptr<CommonCoordinatorAny> starter, std::shared_ptr<CommonDIContext> di)
    : m_starter(std::move(starter))
    , m_di(std::move(di))
{
}

// Takes any coordinator type that names its ResultType. The template is defined here and not in
// the header, so only code in this source can use it.
template <class Sheet>
void OutcomeSheets::start(std::shared_ptr<Sheet> sheet, const Continuation& then) const
{
    if (const auto starter = m_starter.lock()) {
        // The result is ignored, so retry and close from SomethingWrongCoordinator lead to the
        // same `then`. The continuation is copied, because the caller's reference may end long
        // before the sheet does.
        const auto completion = [then](const std::optional<typename Sheet::ResultType>&) { callIfSet(then); };
        // The lock above covers the start; ifAlive() looks at the starter again when the sheet
        // ends, which may be much later.
        starter->navigation().startModal(std::move(sheet), true, ifAlive(m_starter, completion));
    }
}

void OutcomeSheets::showOrderCancelled(const Continuation& then) const
{
    start(std::make_shared<OrderCancelledCoordinator>(m_di), then);
}

void OutcomeSheets::showSDKUnavailable(const Continuation& then) const
{
    start(std::make_shared<SDKUnavailableErrorCoordinator>(m_di), then);
}

void OutcomeSheets::showRejection(const ScoringRejectedParams& params, const Continuation& then) const
{
    start(std::make_shared<ScoringRejectedCoordinator>(params, m_di), then);
}

void OutcomeSheets::showSomethingWrong(const std::optional<Error>& error, SomethingWrongSource source,
                                       const Continuation& then) const
{
    start(std::make_shared<SomethingWrongCoordinator>(error, source, m_di), then);
}

void OutcomeSheets::showTerminalError(const std::optional<Error>& error, const Continuation& then) const
{
    start(std::make_shared<TerminalErrorCoordinator>(error, m_di), then);
}

void OutcomeSheets::showOrderPaid(const Continuation& then) const
{
    const auto config = m_di->configStorage()->config();
    // Without a stored configuration the flag is false, so no success screen is shown and `then`
    // runs at once.
    showResult(PaymentResultCoordinator::Mode::paymentSuccess, config && config->isSuccessScreenNeed, then);
}

void OutcomeSheets::showPaymentPending(const Continuation& then) const
{
    const auto config = m_di->configStorage()->config();
    showResult(PaymentResultCoordinator::Mode::paymentPending, config && config->isPendingScreenNeed, then);
}

void OutcomeSheets::showAnotherCustomersOrder(const std::optional<QString>& paymentId, bool isPaid,
                                              const Continuation& then) const
{
    start(std::make_shared<AnotherCustomersOrderCoordinator>(m_di, paymentId, isPaid), then);
}

void OutcomeSheets::showWithTheBank(const QString& paymentId, std::optional<Seconds> timeLeft,
                                    const Continuation& then) const
{
    start(std::make_shared<WithTheBankCoordinator>(m_di, paymentId, timeLeft), then);
}

void OutcomeSheets::showPaymentsUnchecked(const Continuation& then) const
{
    start(std::make_shared<PaymentsUncheckedCoordinator>(m_di), then);
}

void OutcomeSheets::showInAnotherWindow(const Continuation& then) const
{
    start(std::make_shared<InAnotherWindowCoordinator>(m_di), then);
}

void OutcomeSheets::showResult(PaymentResultCoordinator::Mode mode, bool isWanted, const Continuation& then) const
{
    if (isWanted) {
        // The screen is wanted, so `then` waits until the customer has left it.
        start(std::make_shared<PaymentResultCoordinator>(m_di, mode), then);
    } else if (const auto starter = m_starter.lock()) {
        // The locked pointer keeps the starter alive while `then` runs; if the starter is already
        // gone, `then` is not called, as in start().
        callIfSet(then);
    }
}

} // namespace parvelo
