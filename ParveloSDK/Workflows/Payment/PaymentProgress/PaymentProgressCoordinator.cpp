/*
 * Builds the progress screen with its presenter and turns whatever the presenter reports into a
 * sheet, an outcome, or one after the other. Reports arrive through the navigation callbacks; most
 * first take down the close confirmation, then start a sheet whose completion maps the customer's
 * answer to the outcome given to finish. Two error sheets can instead send control back to the
 * presenter for another try, which leaves the coordinator running. Presenter, screen and alert are
 * held weakly, so each use locks its link first.
 */
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Errors/OrderCancelledCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/BankPageClosedCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/DeviceCannotPayCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/InAnotherWindowCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/NoMoneyCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentErrorCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentOpenCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentsUncheckedCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressPresenter.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressViewController.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedCoordinator.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/alerts/AlertController.h"

#include <utility>

namespace parvelo {

std::shared_ptr<GlobalNavigationController> makePaymentProgressSheet()
{
    auto sheet = std::make_shared<GlobalNavigationController>();
    sheet->setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
    return sheet;
}

// The return type is deduced, so this definition has to stand above connect, which calls it; the
// same goes for the two completion makers below.
template <class Handler>
auto PaymentProgressCoordinator::afterAlert(Handler handler)
{
    // Life is checked twice: when the presenter reports, and again once the alert is down, since
    // the coordinator may go while it slides away. The inner closure copies the arguments, because
    // the presenter passes references to values that may end with its call.
    return ifAlive(weak_from_this(), [this, handler](const auto&... arguments) {
        dismissAlert(ifAlive(weak_from_this(), [handler, arguments...] { handler(arguments...); }));
    });
}

// The sheet's own result is dropped, and an empty outcome finishes the coordinator without one.
auto PaymentProgressCoordinator::finishing(std::optional<Outcome> outcome)
{
    return ifAlive(weak_from_this(), [this, outcome](const auto& /*sheetResult*/) { finish(outcome); });
}

auto PaymentProgressCoordinator::finishingAfterDecline()
{
    // A sheet that goes without an answer gives an empty result, which compares unequal and so
    // counts as a payment failure.
    return ifAlive(weak_from_this(), [this](std::optional<PaymentFailedCoordinatorResult> result) {
        const bool wantsAnotherMethod = result == PaymentFailedCoordinatorResult::changePaymentMethod;
        finish(wantsAnotherMethod ? Outcome::changePaymentMethodRequested : Outcome::paymentFailure);
    });
}

PaymentProgressCoordinator::PaymentProgressCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus,
                                                       BRMAPayMethod analyticsPaymentMethod,
                                                       acquiring::PaymentSourceData paymentSource)
    : m_di(std::move(di))
    , m_orderStatus(std::move(orderStatus))
    , m_analyticsPaymentMethod(analyticsPaymentMethod)
    , m_paymentSource(std::move(paymentSource))
{
}

std::shared_ptr<ui::ViewController> PaymentProgressCoordinator::viewController()
{
    const auto presenter =
        std::make_shared<PaymentProgressPresenter>(m_di, m_paymentSource, m_analyticsPaymentMethod, m_orderStatus);
    const auto screen = std::make_shared<PaymentProgressViewController>(presenter);
    presenter->view = screen;
    // The callbacks must be in place before the screen is returned, because the presenter silently
    // skips one that is unset. They are tied to weak_from_this, so a shared_ptr must already own
    // the coordinator here.
    connect(*presenter);

    m_presenter = presenter;
    m_screen = screen;
    return screen;
}

void PaymentProgressCoordinator::connect(PaymentProgressPresenter& presenter)
{
    using Mode = PaymentResultCoordinator::Mode;

    // onClose does without afterAlert because it is what puts the confirmation up, and
    // onAuthRevoked because it opens no sheet. onSomethingWrong passes an empty outcome, so that
    // sheet ends the purchase with no result whatever the customer answers.
    presenter.navigation = {
        .onPaymentSuccess = afterAlert([this] { showResult(Mode::paymentSuccess); }),
        .onPaymentPending = afterAlert([this] { showResult(Mode::paymentPending); }),
        .onOrderCancelled = afterAlert([this] { showOrderCancelled(); }),
        .onPaymentFailed = afterAlert([this](const auto& error, const auto& code) { showPaymentError(error, code); }),
        .onOrderResumeError = afterAlert([this](const auto& error) { showResumeError(error); }),
        .onSomethingWrong = afterAlert([this](const auto& error) { showSomethingWrong(error, finishing({})); }),
        .onRejected = afterAlert([this](const auto& params) { showRejection(params); }),
        .onNoMoney = afterAlert([this] { showNoMoney(); }),
        .onClose = ifAlive(weak_from_this(), [this] { confirmClose(); }),
        .onAuthRevoked = ifAlive(weak_from_this(), [this] { finish(Outcome::authRevoked); }),
        .onPaymentFailureFillFailed = afterAlert([this](const auto& error) { showUnrecordedFailure(error); }),
        .onPaymentFailureResumeFailed = afterAlert([this](const auto& error) { showUnrecordedFailure(error); }),
        .onBankPageClosed = afterAlert([this] { showBankPageClosed(); }),
        .onPaymentOpen = afterAlert([this] { showPaymentOpen(); }),
        .onWithTheBank =
            afterAlert([this](const auto& paymentId, const auto& timeLeft) { showWithTheBank(paymentId, timeLeft); }),
        .onPaymentsUnchecked = afterAlert([this] { showPaymentsUnchecked(); }),
        .onDeviceCannotPay = afterAlert([this](const auto& error) { showDeviceCannotPay(error); }),
        .onInAnotherPurchase = afterAlert([this] { showInAnotherWindow(); }),
    };
}

void PaymentProgressCoordinator::dismissAlert(std::function<void()> then)
{
    // The link is cleared before the dismissal starts, so a second report does not dismiss the
    // same alert again. With no alert left, the next step runs at once, within this call.
    if (const auto alert = std::exchange(m_presentedAlert, {}).lock()) {
        alert->dismissFromPresenter(true, std::move(then));
    } else {
        then();
    }
}

// The payment is not paused while the question stands. Remembering the alert lets a report that
// comes meanwhile take it down before its own sheet opens.
void PaymentProgressCoordinator::confirmClose()
{
    const auto screen = m_screen.lock();
    if (!screen) {
        return;
    }
    const auto alert =
        std::make_shared<ui::AlertController>(L10n::alertPaymentInProgressTitle(), L10n::alertPaymentInProgressText());
    alert->addAction(
        {.title = L10n::alertPaymentInProgressClose(), .handler = ifAlive(weak_from_this(), [this] { close(); })});
    // Without a handler, this answer leaves the payment and the screen as they were.
    alert->addAction({.title = L10n::alertPaymentInProgressCancel(), .style = ui::AlertAction::Style::cancel});
    m_presentedAlert = alert;
    screen->present(alert, true);
}

std::any PaymentProgressCoordinator::resultWhenDismissed() const
{
    // The presenter writes the note only while it holds a payment's claim, and only once, so
    // leaving before a claim is made names nothing.
    if (const auto presenter = m_presenter.lock()) {
        presenter->notePaymentLeft("the host's window went while it was under way");
    }
    return PaymentProgressCoordinatorResult::paymentPending;
}

void PaymentProgressCoordinator::close()
{
    // The screen lives on while it slides away; a charge begun in that time would never be reported to the backend.
    if (const auto presenter = m_presenter.lock()) {
        // The presenter checks this link before it starts a payment and again when a claim
        // arrives, so emptying it stops what has not been sent yet, and a late claim is settled as
        // unpaid.
        presenter->view.reset();
        presenter->notePaymentLeft("the customer closed the purchase while it was under way");
    }
    finish(Outcome::userClosed);
}

// The outcome is fixed before the screen is chosen, so the caller gets the same one with or
// without it. For example, a success with isSuccessScreenNeed off finishes at once as
// paymentSuccess; so does a success with no stored configuration.
void PaymentProgressCoordinator::showResult(PaymentResultCoordinator::Mode mode)
{
    const bool isPaid = mode == PaymentResultCoordinator::Mode::paymentSuccess;
    const Outcome outcome = isPaid ? Outcome::paymentSuccess : Outcome::paymentPending;

    const auto config = m_di->configStorage()->config();
    if (config && (isPaid ? config->isSuccessScreenNeed : config->isPendingScreenNeed)) {
        navigation().startModal(std::make_shared<PaymentResultCoordinator>(m_di, mode), true, finishing(outcome));
    } else {
        finish(outcome);
    }
}

void PaymentProgressCoordinator::showOrderCancelled()
{
    navigation().startModal(std::make_shared<OrderCancelledCoordinator>(m_di), true,
                            finishing(Outcome::orderCancelled));
}

// The order is still open at the backend, so the customer may choose how to pay it again.
void PaymentProgressCoordinator::showBankPageClosed()
{
    // This differs from finishingAfterDecline in one case: leaving without choosing another method
    // is reported as bankPageClosed, not as a failure.
    const auto completion = [this](std::optional<PaymentFailedCoordinatorResult> result) {
        const bool wantsAnotherMethod = result == PaymentFailedCoordinatorResult::changePaymentMethod;
        finish(wantsAnotherMethod ? Outcome::changePaymentMethodRequested : Outcome::bankPageClosed);
    };
    navigation().startModal(std::make_shared<BankPageClosedCoordinator>(m_di), true,
                            ifAlive(weak_from_this(), completion));
}

// Nothing has been taken and nothing is final: paying again finishes the same payment; leaving waits for it.
void PaymentProgressCoordinator::showPaymentOpen()
{
    // Leaving, or a sheet that goes without an answer, counts as pending because the presenter has
    // kept the payment's record for a later try.
    const auto completion = [this](std::optional<PaymentFailedCoordinatorResult> result) {
        const bool wantsAnotherMethod = result == PaymentFailedCoordinatorResult::changePaymentMethod;
        finish(wantsAnotherMethod ? Outcome::changePaymentMethodRequested : Outcome::paymentPending);
    };
    navigation().startModal(std::make_shared<PaymentOpenCoordinator>(m_di), true,
                            ifAlive(weak_from_this(), completion));
}

// The time left is empty when the presenter cannot tell it. The outcome is pending however the
// sheet ends, since the bank may still complete the payment.
void PaymentProgressCoordinator::showWithTheBank(const QString& paymentId, std::optional<Seconds> timeLeft)
{
    navigation().startModal(std::make_shared<WithTheBankCoordinator>(m_di, paymentId, timeLeft), true,
                            finishing(Outcome::paymentPending));
}

// Pending, not failure: an earlier payment could not be checked and may still take the money.
void PaymentProgressCoordinator::showPaymentsUnchecked()
{
    navigation().startModal(std::make_shared<PaymentsUncheckedCoordinator>(m_di), true,
                            finishing(Outcome::paymentPending));
}

// Failure is the right outcome here, unlike for the sheets around it: the presenter comes here
// when the payment could not be recorded and nothing was paid.
void PaymentProgressCoordinator::showDeviceCannotPay(const PaymentProgressPresenterError& error)
{
    navigation().startModal(std::make_shared<DeviceCannotPayCoordinator>(error, m_di), true,
                            finishing(Outcome::paymentFailure));
}

// The other purchase holds the order and may yet pay it, so this one does not call it failed.
void PaymentProgressCoordinator::showInAnotherWindow()
{
    navigation().startModal(std::make_shared<InAnotherWindowCoordinator>(m_di), true,
                            finishing(Outcome::paymentPending));
}

void PaymentProgressCoordinator::showRejection(const ScoringRejectedParams& params)
{
    navigation().startModal(std::make_shared<ScoringRejectedCoordinator>(params, m_di), true,
                            finishing(Outcome::scoringDenied));
}

void PaymentProgressCoordinator::showPaymentError(const PaymentProgressPresenterError& error,
                                                  const QString& eacqErrorCode)
{
    navigation().startModal(std::make_shared<PaymentErrorCoordinator>(error, eacqErrorCode, m_di), true,
                            finishingAfterDecline());
}

// The presenter comes here only after the backend has accepted the failure and allows another try,
// so the customer may be offered a different method.
void PaymentProgressCoordinator::showNoMoney()
{
    navigation().startModal(std::make_shared<NoMoneyCoordinator>(m_di), true, finishingAfterDecline());
}

// Also serves a payment that could not be recorded, since the presenter reports that through the
// same callback. No answer ends as a failure, close ends without an outcome, and any other answer
// starts over.
void PaymentProgressCoordinator::showResumeError(const PaymentProgressPresenterError& error)
{
    const auto completion = [this](std::optional<SomethingWrongCoordinatorResult> result) {
        if (!result) {
            finish(Outcome::paymentFailure);
        } else if (result == SomethingWrongCoordinatorResult::close) {
            finish(std::nullopt);
        } else if (const auto presenter = m_presenter.lock()) {
            // This reads the order again before paying, so an order paid or cancelled in the
            // meantime is reported instead of charged. The coordinator stays unfinished and waits
            // for the next report.
            presenter->updateOrderStatusAndPay();
        }
    };
    showSomethingWrong(error, ifAlive(weak_from_this(), completion));
}

// The payment has already failed here; what is missing is the backend's knowledge of it. Every
// answer but retry therefore ends as a failure, a plain close included, unlike in showResumeError.
void PaymentProgressCoordinator::showUnrecordedFailure(const PaymentProgressPresenterError& error)
{
    const auto completion = [this](std::optional<SomethingWrongCoordinatorResult> result) {
        if (result != SomethingWrongCoordinatorResult::retry) {
            finish(Outcome::paymentFailure);
        } else if (const auto presenter = m_presenter.lock()) {
            // Despite its name, this charges nothing: it reads the order again and, if that still
            // awaits payment, reports the same failed payment once more. The presenter keeps that
            // payment until a report gets through, so retry can be chosen repeatedly.
            presenter->retryPayment();
        }
    };
    showSomethingWrong(error, ifAlive(weak_from_this(), completion));
}

// The error may be empty, as when the order has no first payment amount. What follows the sheet is
// left wholly to the completion, which has to finish the coordinator or send the presenter on.
void PaymentProgressCoordinator::showSomethingWrong(std::optional<Error> error,
                                                    CoordinatorCompletion<SomethingWrongCoordinator> completion)
{
    const auto sheet =
        std::make_shared<SomethingWrongCoordinator>(std::move(error), SomethingWrongSource::paymentScreen, m_di);
    navigation().startModal(sheet, true, std::move(completion));
}

} // namespace parvelo
