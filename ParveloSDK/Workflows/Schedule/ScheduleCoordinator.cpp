#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Navigation/PaymentMethodsNavigationController.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleViewController.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleViewModelFactory.h"
#include "ParveloSDK/Workflows/Scoring/ScoringStandaloneCoordinator.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Overloaded.h"

#include <functional>
#include <utility>

namespace parvelo {

ScheduleCoordinator::ScheduleCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

template <class Handler>
auto ScheduleCoordinator::onResult(Handler handler)
{
    return ifAlive(weak_from_this(), [handler](const auto& result) {
        if (result)
            handler(*result);
    });
}

std::shared_ptr<ui::ViewController> ScheduleCoordinator::viewController()
{
    auto factory = std::make_unique<ScheduleViewModelFactory>(m_di->imageResolverFactory());
    const auto presenter = std::make_shared<SchedulePresenter>(m_di, std::move(factory));
    auto screen = std::make_shared<ScheduleViewController>(presenter);
    presenter->view = screen;
    presenter->navigation = makeNavigation();
    m_schedulePresenter = presenter;
    return screen;
}

std::any ScheduleCoordinator::resultWhenDismissed() const
{
    const auto presenter = m_schedulePresenter.lock();
    return presenter && presenter->showsPaidOrder() ? std::any(ScheduleCoordinatorResult::prematurelyPaid) : std::any();
}

SchedulePresenter::Navigation ScheduleCoordinator::makeNavigation()
{
    using enum ScheduleCoordinatorResult;
    const auto self = weak_from_this();
    const OutcomeSheets sheets(self, m_di);
    return {
        .onAuthRequested = ifAlive(self, [this](const auto& event) { startAuth(event); }),
        .onFillingRequested = ifAlive(self, [this](const auto& order) { startScoring(order); }),
        .onCanceled = ifAlive(self, [this, sheets] { sheets.showOrderCancelled(finishing(orderCancelled)); }),
        .onRejected = ifAlive(
            self, [this, sheets](const auto& params) { sheets.showRejection(params, finishing(scoringRejected)); }),
        .onPaymentMethodsRequested = ifAlive(self, [this](const auto& order) { startPaymentMethods(order); }),
        .onPayWithNewCardRequested = ifAlive(self, [this](const auto& order) { startPayWithNewCard(order); }),
        .onConfigDownloadFailed =
            ifAlive(self, [this](const Error& cause) { showSomethingWrong(cause, &SchedulePresenter::loadConfig); }),
        .onTerminalError = ifAlive(self, [this, sheets] { sheets.showTerminalError(std::nullopt, finishing(error)); }),
        .onError = ifAlive(
            self, [this](const Error& cause) { showSomethingWrong(cause, &SchedulePresenter::payButtonTapped); }),
        .onSDKUnavailable = ifAlive(self, [this, sheets] { sheets.showSDKUnavailable(finishing(sdkUnavailable)); }),
        .onClose = ifAlive(self, [this] { finish(userClosed); }),
        .onPrematurelyPaid = ifAlive(self, [this, sheets] { sheets.showOrderPaid(finishing(prematurelyPaid)); }),
        .onPaymentPending = ifAlive(self, [this, sheets] { sheets.showPaymentPending(finishing(paymentPending)); }),
        .onHeldByAnotherCustomer = ifAlive(self,
                                           [this, sheets](const std::optional<QString>& paymentId, bool isPaid) {
                                               sheets.showAnotherCustomersOrder(paymentId, isPaid,
                                                                                finishing(paymentPending));
                                           }),
        .onWithTheBank = ifAlive(self,
                                 [this, sheets](const QString& paymentId, std::optional<Seconds> timeLeft) {
                                     sheets.showWithTheBank(paymentId, timeLeft, finishing(paymentPending));
                                 }),
        .onPaymentsUnchecked =
            ifAlive(self, [this, sheets] { sheets.showPaymentsUnchecked(finishing(paymentPending)); }),
        .onInAnotherPurchase = ifAlive(self, [this, sheets] { sheets.showInAnotherWindow(finishing(paymentPending)); }),
        .onAskingAboutEarlierPayment = ifAlive(self, [this] { navigation().revealHeldScreens(); }),
        .onReadingEarlierPayment =
            ifAlive(self, [this] { navigation().sayOnHeldScreens(L10n::checkingEarlierPayment()); }),
        .onWaitingForTap = ifAlive(self, [this] { navigation().revealHeldScreens(); }),
        .onPaidOrderLeft = ifAlive(self, [this] { finish(prematurelyPaid); }),
    };
}

void ScheduleCoordinator::startAuth(const ScheduleAuthRequestedEvent& event)
{
    m_lastCardChoice = {};
    const auto completion = [this](const std::optional<AuthCoordinatorResult>& result) {
        if (result)
            handle(*result);
        else
            signInEnded(std::nullopt);
    };
    navigation().startModal(
        std::make_shared<AuthCoordinator>(event.orderStatus, event.launchedFromUserWantingToLogout, m_di), true,
        ifAlive(weak_from_this(), completion));
}

void ScheduleCoordinator::startScoring(const OrderStatus& orderStatus)
{
    navigation().startNavigation(std::make_shared<ScoringStandaloneCoordinator>(orderStatus, m_di),
                                 std::make_shared<GlobalNavigationController>(), true,
                                 onResult([this](const auto& result) { handle(result); }));
}

void ScheduleCoordinator::startPaymentMethods(const OrderStatus& orderStatus)
{
    navigation().startNavigation(std::make_shared<PaymentMethodsCoordinator>(m_di, orderStatus, m_lastCardChoice),
                                 std::make_shared<PaymentMethodsNavigationController>(), true,
                                 onResult([this, orderStatus](const auto& result) { handle(result, orderStatus); }));
}

void ScheduleCoordinator::startPayWithNewCard(const OrderStatus& orderStatus)
{
    m_lastCardChoice = payment_method_result::PayWithNewCardRequested{};
    navigation().startNavigation(std::make_shared<PayWithNewCardCoordinator>(m_di, orderStatus),
                                 std::make_shared<GlobalNavigationController>(), true,
                                 onResult([this, orderStatus](auto result) { handle(result, orderStatus); }));
}

void ScheduleCoordinator::startPaymentProgress(const OrderStatus& orderStatus, BRMAPayMethod paymentMethod,
                                               acquiring::PaymentSourceData paymentSource)
{
    navigation().startNavigation(
        std::make_shared<PaymentProgressCoordinator>(m_di, orderStatus, paymentMethod, std::move(paymentSource)),
        makePaymentProgressSheet(), true, onResult([this, orderStatus](auto result) { handle(result, orderStatus); }));
}

void ScheduleCoordinator::showSomethingWrong(const Error& error, RetryAction retry)
{
    const auto completion = [this, retry](std::optional<SomethingWrongCoordinatorResult> result) {
        if (result != SomethingWrongCoordinatorResult::retry)
            finish(ScheduleCoordinatorResult::error);
        else if (const auto presenter = m_schedulePresenter.lock())
            std::invoke(retry, presenter);
    };
    navigation().startModal(std::make_shared<SomethingWrongCoordinator>(error, SomethingWrongSource::schedule, m_di),
                            true, ifAlive(weak_from_this(), completion));
}

OutcomeSheets::Continuation ScheduleCoordinator::finishing(ScheduleCoordinatorResult result)
{
    return [this, result] { finish(result); };
}

void ScheduleCoordinator::handle(const AuthCoordinatorResult& result)
{
    const Overloaded next{
        [this](const PaymentWithNewOrder& payment) { continueWithNewOrder(payment.orderStatus); },
        [this](const ClosedOnScoring& closed) { signInEnded(closed.orderStatus); },
        [this](AuthOutcome outcome) { handle(outcome); },
    };
    std::visit(next, result);
}

void ScheduleCoordinator::handle(AuthOutcome outcome)
{
    switch (outcome) {
    case AuthOutcome::orderHasntChanged:
    case AuthOutcome::closedOnPhone: return signInEnded(std::nullopt);
    case AuthOutcome::scoringRejected: return finish(ScheduleCoordinatorResult::scoringRejected);
    case AuthOutcome::terminalError: return finish(ScheduleCoordinatorResult::error);
    case AuthOutcome::orderCanceled: return finish(ScheduleCoordinatorResult::orderCancelled);
    case AuthOutcome::authorizationRevoked: return handleAuthorizationRevoked();
    case AuthOutcome::prematurelyPaid: return finish(ScheduleCoordinatorResult::prematurelyPaid);
    case AuthOutcome::heldByAnotherCustomer: return finish(ScheduleCoordinatorResult::paymentPending);
    }
}

void ScheduleCoordinator::handle(const StandaloneScoringResult& result)
{
    if (const auto* success = std::get_if<ScoringSuccess>(&result))
        continueWithNewOrder(success->orderStatus);
    else
        handle(std::get<ScoringOutcome>(result));
}

void ScheduleCoordinator::handle(ScoringOutcome outcome)
{
    switch (outcome) {
    case ScoringOutcome::userCanceledScoring: return;
    case ScoringOutcome::scoringRejected: return finish(ScheduleCoordinatorResult::scoringRejected);
    case ScoringOutcome::orderCancelled: return finish(ScheduleCoordinatorResult::orderCancelled);
    case ScoringOutcome::terminalError: return finish(ScheduleCoordinatorResult::error);
    case ScoringOutcome::authorizationRevoked: return handleAuthorizationRevoked();
    case ScoringOutcome::prematurelyPaid: return finish(ScheduleCoordinatorResult::prematurelyPaid);
    }
}

void ScheduleCoordinator::handle(const PaymentMethodCoordinatorResult& result, const OrderStatus& orderStatus)
{
    using namespace payment_method_result;
    using namespace acquiring::payment_source;
    const Overloaded pay{
        [&](const PayWithExistingCardRequested& request) {
            m_lastCardChoice = request;
            holdFinishedScreens();
            startPaymentProgress(orderStatus, BRMAPayMethod::card, ParentPayment{request.card.rebillId});
        },
        [&](const PayWithApplePayRequested& request) {
            holdFinishedScreens();
            const QString token = QString::fromLatin1(request.paymentData.toBase64());
            startPaymentProgress(orderStatus, BRMAPayMethod::ap, ApplePay{token});
        },
        [&](PayWithNewCardRequested) {
            holdFinishedScreens();
            startPayWithNewCard(orderStatus);
        },
        [](Closed) {},
    };
    std::visit(pay, result);
}

void ScheduleCoordinator::handle(PayWithNewCardCoordinatorResult result, const OrderStatus& orderStatus)
{
    switch (result) {
    case PayWithNewCardCoordinatorResult::paymentSuccess: return finish(ScheduleCoordinatorResult::success);
    case PayWithNewCardCoordinatorResult::paymentFailure: return finish(ScheduleCoordinatorResult::paymentFailed);
    case PayWithNewCardCoordinatorResult::paymentPending: return finish(ScheduleCoordinatorResult::paymentPending);
    case PayWithNewCardCoordinatorResult::orderCancelled: return finish(ScheduleCoordinatorResult::orderCancelled);
    case PayWithNewCardCoordinatorResult::bankPageClosed: return finish(ScheduleCoordinatorResult::bankPageClosed);
    case PayWithNewCardCoordinatorResult::changePaymentMethodRequested: return offerPaymentMethods(orderStatus);
    case PayWithNewCardCoordinatorResult::totalClose: return finish(ScheduleCoordinatorResult::userClosed);
    case PayWithNewCardCoordinatorResult::authRevoked: return handleAuthorizationRevoked();
    case PayWithNewCardCoordinatorResult::scoringDenied: return finish(ScheduleCoordinatorResult::scoringRejected);
    }
}

void ScheduleCoordinator::handle(PaymentProgressCoordinatorResult result, const OrderStatus& orderStatus)
{
    switch (result) {
    case PaymentProgressCoordinatorResult::paymentSuccess: return finish(ScheduleCoordinatorResult::success);
    case PaymentProgressCoordinatorResult::paymentFailure: return finish(ScheduleCoordinatorResult::paymentFailed);
    case PaymentProgressCoordinatorResult::paymentPending:
    case PaymentProgressCoordinatorResult::userClosed: return finish(ScheduleCoordinatorResult::paymentPending);
    case PaymentProgressCoordinatorResult::orderCancelled: return finish(ScheduleCoordinatorResult::orderCancelled);
    case PaymentProgressCoordinatorResult::bankPageClosed: return finish(ScheduleCoordinatorResult::bankPageClosed);
    case PaymentProgressCoordinatorResult::changePaymentMethodRequested: return offerPaymentMethods(orderStatus);
    case PaymentProgressCoordinatorResult::authRevoked: return handleAuthorizationRevoked();
    case PaymentProgressCoordinatorResult::scoringDenied: return finish(ScheduleCoordinatorResult::scoringRejected);
    }
}

void ScheduleCoordinator::offerPaymentMethods(const OrderStatus& orderStatus)
{
    const auto presenter = m_schedulePresenter.lock();
    if (!presenter)
        return;
    holdFinishedScreens();
    presenter->offerPaymentMethods(orderStatus);
}

/// The screen that brought the order stays until the payment step, or whatever comes instead, covers it: the schedule
/// is not shown in between.
void ScheduleCoordinator::continueWithNewOrder(const OrderStatus& orderStatus)
{
    const auto presenter = m_schedulePresenter.lock();
    if (!presenter)
        return;
    holdFinishedScreens();
    presenter->continueWithNewOrder(orderStatus);
}

/// The screens that the flow leaves for the next one by itself stay until it covers them; while they wait, which may
/// last for a look at an earlier payment, their close ends the purchase as the schedule's does.
void ScheduleCoordinator::holdFinishedScreens()
{
    navigation().holdFinishedScreens(ifAlive(weak_from_this(), [this] {
        if (const auto presenter = m_schedulePresenter.lock())
            presenter->closeTapped();
    }));
}

void ScheduleCoordinator::signInEnded(const std::optional<OrderStatus>& unfinishedOrder)
{
    if (const auto presenter = m_schedulePresenter.lock())
        presenter->signInEnded(unfinishedOrder);
}

void ScheduleCoordinator::handleAuthorizationRevoked()
{
    if (const auto presenter = m_schedulePresenter.lock())
        presenter->showSchedulePreview();
}

} // namespace parvelo
