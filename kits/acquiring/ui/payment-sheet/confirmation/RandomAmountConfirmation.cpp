/*
 * Asks for an amount on a screen of its own, sends it once and reports the outcome. An amount that
 * was sent leads from the answer through the closing of the screen to the completion, and on an
 * error to an alert; a cancellation before that goes straight to the completion. The screen's
 * callbacks own this object, while it holds the screen only weakly, as otherwise the two would
 * keep each other alive.
 */
#include "kits/acquiring/ui/payment-sheet/confirmation/RandomAmountConfirmation.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/cards/add-card/RandomAmounCheckingViewController.h"
#include "kits/acquiring/ui/presentation/notices/AcquiringAlertViewController.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/ui/navigation/NavigationController.h"

#include <utility>

namespace parvelo::acquiring {

RandomAmountConfirmation::RandomAmountConfirmation(std::shared_ptr<AcquiringSdk> sdk,
                                                   std::shared_ptr<PaymentSheetSession> session, QString requestKey,
                                                   std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper)
    : m_sdk(std::move(sdk))
    , m_session(std::move(session))
    , m_requestKey(std::move(requestKey))
    , m_alertViewHelper(std::move(alertViewHelper))
{
}

void RandomAmountConfirmation::presentRandomAmountChecking(Completion<AddCardConfirmation> completion)
{
    const auto presenter = m_session->presenter();
    // Nothing can be shown, so the completion hears of it at once and no alert is tried.
    if (!presenter) {
        completion(std::unexpected(ThreeDSPresentationError::noPresenter));
        return;
    }
    m_completion = std::move(completion);

    const auto screen = std::make_shared<RandomAmounCheckingViewController>();
    screen->onCancel = [self = shared_from_this()] { self->finish(AddCardConfirmation::cancelled); };
    screen->completeHandler = [self = shared_from_this()](const Decimal& amount) { self->submitRandomAmount(amount); };
    m_screen = screen;
    presenter->present(std::make_shared<ui::NavigationController>(screen), true);
}

void RandomAmountConfirmation::submitRandomAmount(const Decimal& amount)
{
    const auto screen = m_screen.lock();
    // The exchange returns the old mark: the first amount finds false and goes on, a second finds
    // true and is dropped. With the screen gone the mark is left as it was.
    if (!screen || std::exchange(m_isSubmitted, true)) {
        return;
    }
    // From here on the acquirer's answer decides, even if the customer closes the screen.
    screen->onCancel = nullptr;
    screen->viewWaiting()->show();

    // Owns this object until the answer comes, since the screen that kept it alive may be closed
    // by then.
    const auto onAnswer = [self = shared_from_this()](const Result<AddCardStatusResponse>& answer) {
        self->closeScreen(mapValue(answer, [](const auto&) { return AddCardConfirmation::confirmed; }));
    };
    // The answer goes on to touch views, so it is brought to the main queue.
    m_sdk->submitRandomAmount(amount, m_requestKey, onMainQueue(onAnswer));
}

void RandomAmountConfirmation::closeScreen(const Result<AddCardConfirmation>& outcome)
{
    const auto screen = m_screen.lock();
    // The customer has closed the screen already, so there is no dismissal to wait for.
    if (!screen) {
        finish(outcome);
        return;
    }
    screen->viewWaiting()->hide();
    screen->dismissFromPresenter(true, [self = shared_from_this(), outcome] { self->finish(outcome); });
}

void RandomAmountConfirmation::finish(const Result<AddCardConfirmation>& outcome)
{
    // Comes before the alert, so that the add-card screen hears of the error first and can start
    // to close.
    callOnce(m_completion, outcome);
    // A cancellation counts as a value here and so brings no alert.
    if (!outcome) {
        showErrorWhenSettled(outcome.error());
    }
}

void RandomAmountConfirmation::showErrorWhenSettled(const Error& error)
{
    // The add-card screen closes when it hears of the error, and would take an earlier alert with it.
    DispatchQueue::main().async([self = shared_from_this(), error] {
        // The turn of the queue lets a closing begin, and `afterTransition` then waits for it.
        // Without a host the alert is left out.
        if (const auto host = self->m_session->presentingViewController.lock()) {
            host->afterTransition([self, error] { self->showError(error); });
        }
    });
}

void RandomAmountConfirmation::showError(const Error& error) const
{
    // Looked up anew, since the top-most controller may have changed while the screens were
    // closing.
    const auto presenter = m_session->presenter();
    if (!presenter) {
        return;
    }
    const QString title = KorvoUILocalizable::alertTitleError();
    // The merchant's helper has the first say. With no helper, or one that returns no alert, the
    // kit shows its own.
    const auto merchantAlert =
        m_alertViewHelper ? m_alertViewHelper->presentAlertView(title, error.localizedDescription(), {}) : nullptr;
    if (merchantAlert) {
        presenter->present(merchantAlert, true);
    } else {
        AcquiringAlertViewController::create()->present(*presenter, title, alert_icon::Cancel{});
    }
}

} // namespace parvelo::acquiring
