/*
 * Wires the card screen to its presenter, starts a payment with the entered card and turns the
 * outcome into this coordinator's own result. A tap travels from the screen through the presenter
 * to `pay`, which opens the progress sheet; the outcome comes back through `paymentDidFinish`.
 * That either finishes the coordinator or leaves the customer on the card screen.
 */
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/PayWithNewCardCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Services/Orders/Payment/IOrderBusinessService.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/CardInputPresenter.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/CardInputViewController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/text/Digits.h"

#include <utility>

namespace parvelo {

PayWithNewCardCoordinator::PayWithNewCardCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus)
    : m_di(std::move(di))
    , m_orderStatus(std::move(orderStatus))
{
}

std::shared_ptr<ui::ViewController> PayWithNewCardCoordinator::viewController()
{
    const auto presenter = std::make_shared<CardInputPresenter>(m_orderStatus.orderStatusResponse.paymentInfo, m_di);
    const auto screen = std::make_shared<CardInputViewController>(presenter);
    // Must be set before the screen loads: the presenter titles the pay button then, and without a
    // view it skips that.
    presenter->view = screen;
    presenter->navigation.onPay =
        ifAlive(weak_from_this(), [this](const design::BRMCardInfo& cardInfo) { pay(cardInfo); });
    screen->onClose = ifAlive(weak_from_this(), [this] { finish(std::nullopt); });
    return screen;
}

void PayWithNewCardCoordinator::pay(const design::BRMCardInfo& cardInfo)
{
    // The old flag is read and the new one raised in one step: the first tap gets false and goes
    // on, a second gets true and stops before an event is sent or a payment is made.
    if (std::exchange(m_isPaying, true)) {
        return;
    }
    m_di->analyticsService()->paymentSchedulePayButton(BRMAPayType::newCard, m_di->partnerPaymentConfig().partner.id);

    const acquiring::payment_source::CardNumber card{
        .number = cardInfo.plainNumber(),
        .expDate = digitsOnly(cardInfo.date),
        .cvv = cardInfo.cvc,
    };
    const auto payment =
        std::make_shared<PaymentProgressCoordinator>(m_di, m_orderStatus, BRMAPayMethod::newCard, card);
    const auto completion = [this](std::optional<PaymentProgressCoordinatorResult> result) {
        paymentDidFinish(result);
    };
    navigation().startNavigation(payment, makePaymentProgressSheet(), true, ifAlive(weak_from_this(), completion));
}

void PayWithNewCardCoordinator::paymentDidFinish(std::optional<PaymentProgressCoordinatorResult> result)
{
    // Lowered for every outcome, so that a customer who stays on the card screen can pay again.
    m_isPaying = false;
    // None has two sources here: a payment that ended without a result, and an outcome for which
    // resultFor gives none. Neither finishes the coordinator.
    if (const auto ownResult = result ? resultFor(*result) : std::nullopt) {
        finish(ownResult);
    }
}

std::optional<PayWithNewCardCoordinatorResult>
PayWithNewCardCoordinator::resultFor(PaymentProgressCoordinatorResult result) const
{
    using Progress = PaymentProgressCoordinatorResult;

    switch (result) {
    case Progress::paymentSuccess: return ResultType::paymentSuccess;
    case Progress::paymentFailure: return ResultType::paymentFailure;
    // A payment that the customer closed is told as pending, not as failed.
    case Progress::paymentPending:
    case Progress::userClosed: return ResultType::paymentPending;
    case Progress::orderCancelled: return ResultType::orderCancelled;
    case Progress::bankPageClosed: return ResultType::bankPageClosed;
    case Progress::changePaymentMethodRequested:
        // With no other method to change to, the answer is none.
        return hasOtherPaymentMethods() ? std::optional(ResultType::changePaymentMethodRequested) : std::nullopt;
    case Progress::authRevoked: return ResultType::authRevoked;
    case Progress::scoringDenied: return ResultType::scoringDenied;
    }
    // There is no default case, so a new progress result needs a case of its own; running past the
    // switch is undefined behaviour.
    std::unreachable();
}

bool PayWithNewCardCoordinator::hasOtherPaymentMethods() const
{
    return m_di->orderBusinessService()->hasPaymentMethods(m_orderStatus);
}

} // namespace parvelo
