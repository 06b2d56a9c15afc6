/*
 * Runs the sign-in as one navigation stack and turns whatever ends it into a single result. The
 * phone and SMS presenters report events through the callbacks they are given, and each event
 * either changes the stack, opens an error sheet or finishes. The coordinator holds the stack, the
 * phone screen and its presenter weakly, so later steps lock them first and do nothing if they are
 * gone. The order of the last personal-data form is remembered, because it decides what leaving
 * the sign-in means. Callbacks hold a bare `this` behind a liveness check, so they do not keep the
 * coordinator alive.
 */
#include "ParveloSDK/Workflows/Auth/AuthCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "ParveloSDK/Workflows/Auth/AuthErrorCoordinator.h"
#include "ParveloSDK/Workflows/Auth/Phone/AuthPhoneViewController.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeViewController.h"
#include "ParveloSDK/Workflows/Scoring/ScoringStep.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <utility>

namespace parvelo {

namespace {

/// `orderStatus` is the order of the form.
AuthCoordinatorResult authResult(const StandaloneScoringResult& result, const OrderStatus& orderStatus)
{
    if (const auto* success = std::get_if<ScoringSuccess>(&result)) {
        return PaymentWithNewOrder{success->orderStatus};
    }
    // The variant holds an outcome here, since success has returned above; a third alternative in
    // it would make this std::get throw.
    switch (std::get<ScoringOutcome>(result)) {
    // The one outcome that carries an order on: the customer only left the form, so the starter
    // gets the order back to resume with.
    case ScoringOutcome::userCanceledScoring: return ClosedOnScoring{orderStatus};
    case ScoringOutcome::scoringRejected: return AuthOutcome::scoringRejected;
    case ScoringOutcome::orderCancelled: return AuthOutcome::orderCanceled;
    case ScoringOutcome::terminalError: return AuthOutcome::terminalError;
    case ScoringOutcome::authorizationRevoked: return AuthOutcome::authorizationRevoked;
    case ScoringOutcome::prematurelyPaid: return AuthOutcome::prematurelyPaid;
    }
    // Reaching this is undefined behaviour, so a new ScoringOutcome needs its own case above.
    std::unreachable();
}

} // namespace

// No callback is made here, because weak_from_this() is empty until a shared_ptr owns the object;
// the wiring waits for viewController().
AuthCoordinator::AuthCoordinator(std::optional<OrderStatus> existingOrderStatus,
                                 BRMAAuth launchedFromUserWantingToLogout, std::shared_ptr<CommonDIContext> di)
    : m_existingOrderStatus(std::move(existingOrderStatus))
    , m_launchedFromUserWantingToLogout(launchedFromUserWantingToLogout)
    , m_di(std::move(di))
{
}

template <class Method, class... Bound>
auto AuthCoordinator::callback(Method method, Bound... bound)
{
    // Bound values are copied in after `this`, and the event's own arguments follow them. Thus
    // callback(&AuthCoordinator::finish, AuthOutcome::orderHasntChanged) gives a call without
    // arguments that runs finish(orderHasntChanged). The return type is deduced, so this
    // definition has to stand above its first use.
    return ifAlive(weak_from_this(), std::bind_front(method, this, bound...));
}

std::shared_ptr<ui::ViewController> AuthCoordinator::viewController()
{
    const auto presenter = std::make_shared<AuthPhonePresenter>(m_launchedFromUserWantingToLogout, m_di,
                                                                m_existingOrderStatus, phoneNavigation());
    const auto screen = std::make_shared<AuthPhoneViewController>(presenter);
    presenter->setView(screen);
    // The result is worked out at the tap, not now: the same button gives closedOnPhone before a
    // form was shown, and ClosedOnScoring after the customer came back from one.
    screen->onCloseTap = ifAlive(weak_from_this(), [this] { finish(resultWhenLeft()); });

    auto stack = std::make_shared<GlobalNavigationController>(screen);
    m_phonePresenter = presenter;
    m_phoneController = screen;
    m_navigationController = stack;
    return stack;
}

std::any AuthCoordinator::resultWhenDismissed() const
{
    // The any holds the whole AuthCoordinatorResult variant, not the ClosedOnScoring inside it,
    // and a reader has to cast to that type. It is empty if no form was shown.
    return m_formOrderStatus ? std::any(resultWhenLeft()) : std::any();
}

AuthCoordinatorResult AuthCoordinator::resultWhenLeft() const
{
    // Going back to the phone screen does not clear this, so a form once shown counts until the
    // end.
    if (m_formOrderStatus)
        return ClosedOnScoring{*m_formOrderStatus};
    return AuthOutcome::closedOnPhone;
}

AuthPhonePresenter::Navigation AuthCoordinator::phoneNavigation()
{
    // A retry leaves the customer on the phone screen, to continue again.
    const auto showError = [this](const std::optional<Error>& error) { showSomethingWrong(error, {}); };
    // Events that end the sign-in without a sheet are bound straight to finish(); onDismiss passes
    // nullopt, which ends it with no result.
    return {
        .onSMSCodeRequested = callback(&AuthCoordinator::showSMSCode),
        .onSomethingWrong = ifAlive(weak_from_this(), showError),
        .onScoringRequested = callback(&AuthCoordinator::showScoring),
        .onCanceled = callback(&AuthCoordinator::showOrderCancelled),
        .onRejected = callback(&AuthCoordinator::showRejection),
        .onPaymentWithInitialOrder = callback(&AuthCoordinator::finish, AuthOutcome::orderHasntChanged),
        .onPaymentWithNewOrder = callback(&AuthCoordinator::finishWithNewOrder),
        .onDismiss = callback(&AuthCoordinator::finish, std::nullopt),
        .onPrematurelyPaid = callback(&AuthCoordinator::handlePrematurelyPaid),
    };
}

AuthSMSCodePresenter::Navigation AuthCoordinator::smsCodeNavigation()
{
    // A retry here drops the SMS page, unlike on the phone screen, so the customer starts again
    // from the number.
    const auto showError = [this](const std::optional<Error>& error) {
        showSomethingWrong(error, [this] { returnToPhone(); });
    };
    return {
        .onOrderCanceled = callback(&AuthCoordinator::showOrderCancelled),
        .onOrderRejected = callback(&AuthCoordinator::showRejection),
        .onPaymentRequested = callback(&AuthCoordinator::finishWithNewOrder),
        .onScoringRequested = callback(&AuthCoordinator::showScoringOfNewOrder),
        .onAuthError = callback(&AuthCoordinator::showAuthError),
        .onSomethingWrong = ifAlive(weak_from_this(), showError),
        .onAuthRevoked = callback(&AuthCoordinator::finish, AuthOutcome::authorizationRevoked),
        .onPrematurelyPaid = callback(&AuthCoordinator::handlePrematurelyPaid),
    };
}

void AuthCoordinator::showSMSCode(const SMSCodeRequestedEvent& event)
{
    const auto stack = m_navigationController.lock();
    if (!stack) {
        return;
    }
    // Kept for showAuthError(), which needs the number once the SMS page is gone.
    m_smsPhoneNumber = event.phoneNumber;
    const auto presenter = std::make_shared<AuthSMSCodePresenter>(event, m_di, smsCodeNavigation());
    const auto screen = std::make_shared<AuthSMSCodeViewController>(presenter, m_di->httpPublicKeyPinningService());
    presenter->setView(screen);
    // Closing this page only steps back to the phone screen; the sign-in goes on.
    screen->onCloseTap = callback(&AuthCoordinator::returnToPhone);
    stack->pushViewController(screen, true);
}

void AuthCoordinator::showScoringOfNewOrder(const OrderStatus& orderStatus)
{
    if (const auto presenter = m_phonePresenter.lock()) {
        // The phone presenter is told before the form appears, because its screen stays beneath
        // the form and the customer can go back to it.
        presenter->rememberOrder(orderStatus);
        showScoring(orderStatus);
    }
}

void AuthCoordinator::showScoring(const OrderStatus& orderStatus)
{
    const auto stack = m_navigationController.lock();
    const auto phoneScreen = m_phoneController.lock();
    if (!stack || !phoneScreen) {
        return;
    }
    // Set only after both locks succeed, so a form that was never shown cannot change the result
    // of leaving.
    m_formOrderStatus = orderStatus;
    const auto finishStep = [this, orderStatus](const StandaloneScoringResult& result) {
        finish(authResult(result, orderStatus));
    };
    // The whole stack is replaced, not pushed onto: phone and SMS become phone and form, so going
    // back from the form skips the used code page.
    stack->setViewControllers({phoneScreen, makeScoringStep(weak_from_this(), orderStatus, m_di, finishStep)}, true);
}

void AuthCoordinator::returnToPhone()
{
    if (const auto stack = m_navigationController.lock()) {
        stack->popToRootViewController(true);
    }
}

void AuthCoordinator::showAuthError(const std::optional<Error>& error, const std::optional<QString>& ssoErrorCode)
{
    const auto handleResult = [this](std::optional<AuthErrorCoordinatorResult> result) {
        if (result == AuthErrorCoordinatorResult::terminateSDK) {
            finish(AuthOutcome::terminalError);
            return;
        }
        // The pop has to come before continueTapped(), which can lead to showSMSCode() pushing a
        // new page; popping afterwards would remove that page.
        returnToPhone();
        const auto presenter = m_phonePresenter.lock();
        if (result == AuthErrorCoordinatorResult::requestNewCode && presenter && m_smsPhoneNumber) {
            presenter->continueTapped(*m_smsPhoneNumber);
        }
    };
    navigation().startNavigation(std::make_shared<AuthErrorCoordinator>(error, ssoErrorCode, m_di),
                                 std::make_shared<GlobalNavigationController>(), true,
                                 ifAlive(weak_from_this(), handleResult));
}

void AuthCoordinator::showSomethingWrong(const std::optional<Error>& error, const std::function<void()>& retry)
{
    // No retry creates an order that the backend holds for another customer.
    const auto* refusal = error ? error->as<BRKOrderServiceError>() : nullptr;
    // Without an error, or with one of another type, the code is empty and equals neither value
    // below, so the general sheet is shown.
    const std::optional<BRKOrderServiceErrorCode> code = refusal ? std::optional(refusal->errorCode()) : std::nullopt;
    if (code == BRKOrderServiceErrorCode::heldByAnotherCustomer
        || code == BRKOrderServiceErrorCode::paidByAnotherCustomer) {
        const bool isPaid = code == BRKOrderServiceErrorCode::paidByAnotherCustomer;
        sheets().showAnotherCustomersOrder(std::nullopt, isPaid,
                                           [this] { finish(AuthOutcome::heldByAnotherCustomer); });
        return;
    }
    // As on every other error sheet, «Закрыть» leaves the purchase, not only the sheet.
    const auto handleResult = [this, retry](std::optional<SomethingWrongCoordinatorResult> result) {
        if (result == SomethingWrongCoordinatorResult::close) {
            finish(AuthOutcome::terminalError);
        } else {
            // An empty result lands here too, not just a wish to try again. The phone screen
            // passes an empty retry, for which nothing is called.
            callIfSet(retry);
        }
    };
    navigation().startModal(std::make_shared<SomethingWrongCoordinator>(error, SomethingWrongSource::auth, m_di), true,
                            ifAlive(weak_from_this(), handleResult));
}

void AuthCoordinator::showOrderCancelled()
{
    sheets().showOrderCancelled([this] { finish(AuthOutcome::orderCanceled); });
}

void AuthCoordinator::showRejection(const ScoringRejectedParams& params)
{
    sheets().showRejection(params, [this] { finish(AuthOutcome::scoringRejected); });
}

void AuthCoordinator::handlePrematurelyPaid()
{
    sheets().showOrderPaid([this] { finish(AuthOutcome::prematurelyPaid); });
}

void AuthCoordinator::finishWithNewOrder(const OrderStatus& orderStatus)
{
    // The event brings a bare OrderStatus, which has to be wrapped to become a sign-in result.
    finish(PaymentWithNewOrder{orderStatus});
}

OutcomeSheets AuthCoordinator::sheets()
{
    // Made anew for each sheet, with a weak pointer to this coordinator, as the completions passed
    // to it hold a bare `this`.
    return {weak_from_this(), m_di};
}

} // namespace parvelo
