#include "kits/acquiring/ui/polling/PaymentPollingViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/polling/PaymentStart.h"
#include "kits/acquiring/ui/presentation/AfterDismissal.h"
#include "kits/acquiring/ui/presentation/notices/AcquiringAlertViewController.h"
#include "platform/core/Callback.h"
#include "platform/ui/application/ApplicationActivity.h"

#include <utility>

namespace parvelo::acquiring {

PaymentPollingViewController::PaymentPollingViewController(std::shared_ptr<PaymentPollingContent> contentViewController,
                                                           std::shared_ptr<KorvoUIPaymentService> paymentService,
                                                           const AcquiringViewConfiguration& configuration,
                                                           parvelo::Completion<PaymentStatusResponse> completion)
    : m_content(std::move(contentViewController))
    , m_alertViewHelper(configuration.alertViewHelper)
    , m_completion(std::move(completion))
{
    PaymentStatePoller::Delegate delegate;
    delegate.didFinish = [this](const Result<PaymentStatusResponse>& result) { finish(result); };
    delegate.didGiveUp = [this](const Error& error) {
        showAlert(KorvoUILocalizable::sbpErrorTitle(), KorvoUILocalizable::sbpErrorDescription(), error);
    };
    m_poller = std::make_unique<PaymentStatePoller>(std::move(paymentService), std::move(delegate));
}

void PaymentPollingViewController::handleActiveState()
{
    if (m_poller && m_didStartPayment && m_paymentStatusResponse) {
        m_poller->startRound(m_paymentStatusResponse->paymentId);
    }
}

int PaymentPollingViewController::contentHeight()
{
    return m_isLoading ? m_loading->contentHeight() : m_content->contentHeight();
}

ui::ScrollView* PaymentPollingViewController::scrollView()
{
    return m_content->scrollView();
}

void PaymentPollingViewController::pullableContainerWillCloseByUserInteraction()
{
    m_content->stop();
}

void PaymentPollingViewController::pullableContainerDidCloseByUserInteraction()
{
    finish(makeCancelledResponse(m_paymentStatusResponse));
}

void PaymentPollingViewController::loadView()
{
    setView(new PaymentPollingView);
}

void PaymentPollingViewController::viewDidLoad()
{
    connectContent();
    addChild(m_loading);
    customView()->setLoadingView(m_loading->view());
    addChild(m_content);
    customView()->setContentView(m_content->view());
    observeSurroundings();
}

void PaymentPollingViewController::connectContent()
{
    const auto self = weak_from_this();
    m_content->didStartLoading = ifAlive(self, [this](const QString& text) {
        m_loading->statusLabel()->setText(text);
        setLoading(true);
    });
    m_content->didStopLoading = ifAlive(self, [this] { setLoading(false); });
    m_content->didUpdatePaymentStatusResponse =
        ifAlive(self, [this](const PaymentStatusResponse& response) { m_paymentStatusResponse = response; });
    m_content->paymentStatusResponse = ifAlive(self, [this] { return m_paymentStatusResponse; });
    m_content->showAlert = ifAlive(self, std::bind_front(&PaymentPollingViewController::showAlert, this));
    m_content->didStartPayment = ifAlive(self, [this] { m_didStartPayment = true; });
    m_content->didCancelPayment = ifAlive(self, [this] { cancel(); });
    m_content->pullableContainerContentHeightDidChange =
        ifAlive(self, [this](PullableContainerContent&) { reportHeightChange(); });
}

void PaymentPollingViewController::observeSurroundings()
{
    m_activation = ui::ApplicationActivity::current()->observeDidBecomeActive([this] { handleActiveState(); });
    // A sheet that the host takes away must not leave the owner waiting.
    m_dismissal = afterDismissal(*this, [this] { pullableContainerDidCloseByUserInteraction(); });
}

void PaymentPollingViewController::setLoading(bool isLoading)
{
    m_isLoading = isLoading;
    customView()->setLoading(isLoading);
    reportHeightChange();
}

void PaymentPollingViewController::reportHeightChange()
{
    callIfSet(pullableContainerContentHeightDidChange, *this);
}

void PaymentPollingViewController::showAlert(const QString& title, const std::optional<QString>& description,
                                             const Error& error)
{
    if (!m_poller) {
        return;
    }
    const auto fail = ifAlive(weak_from_this(), [this, error] { finish(std::unexpected(error)); });
    const auto helper = m_alertViewHelper.lock();
    if (auto merchantAlert = helper ? helper->presentAlertView(title, description, fail) : nullptr) {
        present(std::move(merchantAlert), true);
        return;
    }
    AcquiringAlertViewController::create()->present(*this, title, alert_icon::Cancel{}, fail);
}

void PaymentPollingViewController::cancel()
{
    dismissFromPresenter(true, [this, self = shared_from_this()] { pullableContainerDidCloseByUserInteraction(); });
}

void PaymentPollingViewController::finish(const Result<PaymentStatusResponse>& result)
{
    m_poller.reset();
    m_content->stop();
    callOnce(m_completion, result);
}

} // namespace parvelo::acquiring
