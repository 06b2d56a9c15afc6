/*
 * Takes a payment from its stage to the pay app in a chain of callbacks. Loading the view starts
 * the payment, its result leads to a link request, and the link is either opened or answered with
 * an alert that the bank app is missing. An error in the payment or in the link request ends the
 * chain in `handleError`. Progress and outcome go to the owner through optional closures, which
 * have to be set before the view loads if the first of them is to be heard.
 */
#include "kits/acquiring/ui/pay-app/BrenmarPayPaymentViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/polling/PaymentStart.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/application/UrlOpener.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <utility>
#include <variant>

namespace parvelo::acquiring {

namespace {

constexpr char payAppMarkKey[] = "BrenmarPayWeb";
constexpr char payAppMarkValue[] = "true";

// Works on a copy, so the caller's configuration stays unmarked. Just an `Init` stage carries form
// data to mark; another stage comes back unchanged.
AcquiringPaymentStageConfiguration markedForPayApp(AcquiringPaymentStageConfiguration stage)
{
    if (auto* init = std::get_if<payment_stage::Init>(&stage.paymentStage)) {
        auto& formData = init->paymentData.paymentFormData;
        // The form data is optional and has to exist before a key can be written. Existing entries
        // are kept, except that an earlier value under the same key is replaced.
        if (!formData) {
            formData.emplace();
        }
        formData->insert_or_assign(payAppMarkKey, payAppMarkValue);
    }
    return stage;
}

} // namespace

BrenmarPayPaymentViewController::BrenmarPayPaymentViewController(
    AcquiringPaymentStageConfiguration stageConfiguration, std::shared_ptr<KorvoUIPaymentService> paymentService,
    std::shared_ptr<BrenmarPayController> brenmarPayController, BrenmarPayVersion brenmarPayVersion,
    QUrl brenmarBankAppStoreURL)
    : m_stageConfiguration(std::move(stageConfiguration))
    , m_paymentService(std::move(paymentService))
    , m_brenmarPayController(std::move(brenmarPayController))
    , m_brenmarPayVersion(brenmarPayVersion)
    , m_brenmarBankAppStoreURL(std::move(brenmarBankAppStoreURL))
{
}

ui::ScrollView* BrenmarPayPaymentViewController::scrollView()
{
    // The cast is unchecked and holds because `loadView` sets a `ui::ScrollView`. A change of the
    // view's type there has to be made here too.
    return static_cast<ui::ScrollView*>(view());
}

void BrenmarPayPaymentViewController::loadView()
{
    setView(new ui::ScrollView);
}

void BrenmarPayPaymentViewController::viewDidLoad()
{
    startPayment();
}

void BrenmarPayPaymentViewController::startPayment()
{
    callIfSet(didStartLoading, QString());
    const auto handle = [this](const Result<PaymentStatusResponse>& payment) { handlePaymentResult(payment); };
    // Each asynchronous step of the chain wraps its handler in `unlessStopped`, because the
    // handlers capture a plain `this`. A new step needs the same wrapping.
    startPaymentStage(*m_paymentService, markedForPayApp(m_stageConfiguration), onMainQueue(unlessStopped(handle)));
}

void BrenmarPayPaymentViewController::handlePaymentResult(const Result<PaymentStatusResponse>& payment)
{
    if (!payment) {
        handleError(payment.error());
        return;
    }
    // The owner gets the payment's data before the link is requested, so it has them even if the
    // link then fails.
    callIfSet(didUpdatePaymentStatusResponse, *payment);
    const auto handle = [this](const Result<QUrl>& link) { handleLinkResult(link); };
    m_brenmarPayController->getBrenmarPayLink(payment->paymentId, m_brenmarPayVersion, unlessStopped(handle));
}

void BrenmarPayPaymentViewController::handleLinkResult(const Result<QUrl>& link)
{
    if (!link) {
        handleError(link.error());
    } else if (ui::UrlOpener::current()->canOpenUrl(*link)) {
        openBrenmarPayApp(*link);
    } else {
        showNoBrenmarBankAppAlert();
    }
}

void BrenmarPayPaymentViewController::openBrenmarPayApp(const QUrl& link)
{
    const auto handle = [this](bool opened) {
        // The system can still refuse a link that passed the check. That counts as a cancellation,
        // and the payment is reported as started only after the app has opened.
        if (!opened) {
            callIfSet(didCancelPayment);
            return;
        }
        callIfSet(didStartPayment);
        callIfSet(didStartLoading, KorvoUILocalizable::bpLoadingStatusTitle());
    };
    ui::UrlOpener::current()->open(link, unlessStopped(handle));
}

void BrenmarPayPaymentViewController::showNoBrenmarBankAppAlert()
{
    // Loading began in `startPayment` and has to end before the alert waits for the customer.
    callIfSet(didStopLoading);
    const auto cancel = unlessStopped([this] { callIfSet(didCancelPayment); });
    const auto install = unlessStopped([this] {
        ui::UrlOpener::current()->open(m_brenmarBankAppStoreURL);
        // Going to the store also ends this attempt, so both buttons of the alert report a
        // cancellation.
        callIfSet(didCancelPayment);
    });
    auto alert = std::make_shared<ui::AlertController>(KorvoUILocalizable::bpNoBrenmarBankAppTitle(),
                                                       KorvoUILocalizable::bpNoBrenmarBankAppDescription());
    alert->addAction(
        {KorvoUILocalizable::bpNoBrenmarBankAppButtonInstall(), ui::AlertAction::Style::default_, install});
    alert->addAction({KorvoUILocalizable::bpNoBrenmarBankAppButtonCancel(), ui::AlertAction::Style::cancel, cancel});
    present(std::move(alert), true);
}

void BrenmarPayPaymentViewController::handleError(const Error& error)
{
    // Just passes the texts and the error to the owner, which does the showing; without a
    // `showAlert` closure nothing happens.
    callIfSet(showAlert, KorvoUILocalizable::bpErrorTitle(), KorvoUILocalizable::bpErrorDescription(), error);
}

} // namespace parvelo::acquiring
