/*
 * Runs an SBP payment as a chain of asynchronous steps: start the payment, fetch its link, load
 * the banks, then act on how many can be used. Each result handler starts the next step, and a
 * failed step ends the chain with an alert. Service results come back through onMainQueue, because
 * the handlers touch the view, and through unlessStopped. The link is stored before the banks are
 * requested, so it is there whenever a bank is opened.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/polling/PaymentStart.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>
#include <variant>

namespace parvelo::acquiring {

SBPBankListViewController::SBPBankListViewController(AcquiringPaymentStageConfiguration stageConfiguration,
                                                     Services services, SBPBankListView::Style style,
                                                     std::unique_ptr<SBPBankListTableManager> tableManager)
    : m_stageConfiguration(std::move(stageConfiguration))
    , m_services(std::move(services))
    , m_style(std::move(style))
    , m_tableManager(std::move(tableManager))
{
}

int SBPBankListViewController::contentHeight()
{
    return customView()->contentHeight();
}

ui::ScrollView* SBPBankListViewController::scrollView()
{
    return customView()->tableView();
}

void SBPBankListViewController::loadView()
{
    setView(new SBPBankListView(m_style));
}

void SBPBankListViewController::viewDidLoad()
{
    setupViews();
    // Comes after setupViews, so the callbacks and the button's state are in place before any
    // result is handled.
    startPayment();
}

void SBPBankListViewController::viewDidLayoutSubviews()
{
    // Only the width bears on the content's height; the sheet changes the height itself, frame by frame.
    if (std::exchange(m_laidOutWidth, view()->width()) != view()->width()) {
        // std::exchange stores the new width and returns the old one. Going from 0 to 400 reports
        // a change; a later layout from 400 by 300 to 400 by 500 does not.
        callIfSet(pullableContainerContentHeightDidChange, *this);
    }
}

void SBPBankListViewController::setupViews()
{
    SBPBankListView* list = customView();
    list->headerView()->titleLabel()->setText(KorvoUILocalizable::sbpBanksListHeaderTitle());
    list->headerView()->subtitleLabel()->setText(KorvoUILocalizable::sbpBanksListHeaderSubtitle());
    list->continueButton()->setTitle(KorvoUILocalizable::sbpBanksListButtonTitle());
    list->continueButton()->onTap = unlessStopped([this] { didTapContinueButton(); });
    // The manager belongs to this controller, which is why the callback captures this directly.
    // The index is ignored because updateContinueButton asks the manager for the selection.
    m_tableManager->rowSelection = [this](std::size_t) { updateContinueButton(); };
    updateContinueButton();
}

void SBPBankListViewController::startPayment()
{
    // showBanks ends this loading state once there is a list to choose from.
    callIfSet(didStartLoading, QString());
    const auto handle = [this](const Result<PaymentStatusResponse>& payment) { handlePaymentResult(payment); };
    startPaymentStage(*m_services.paymentService, m_stageConfiguration, onMainQueue(unlessStopped(handle)));
}

void SBPBankListViewController::handlePaymentResult(const Result<PaymentStatusResponse>& payment)
{
    if (!payment) {
        handleError(payment.error());
        return;
    }
    callIfSet(didUpdatePaymentStatusResponse, *payment);
    const auto* existing = std::get_if<payment_stage::Finish>(&m_stageConfiguration.paymentStage);
    // In the Finish stage the configuration already names the payment, and its ID wins over the
    // one in the response. In the other stages the ID comes from the response.
    const QString paymentId = QString::number(existing ? existing->paymentId : payment->paymentId);
    const auto handle = [this](const Result<QUrl>& link) { handleQRResult(link); };
    m_services.sbpPaymentService->loadPaymentQr(paymentId, onMainQueue(unlessStopped(handle)));
}

void SBPBankListViewController::handleQRResult(const Result<QUrl>& link)
{
    if (!link) {
        handleError(link.error());
        return;
    }
    m_sbpURL = *link;
    const auto handle = [this](const Result<GetSBPBanksPayload>& payload) { handleBanksResult(payload); };
    m_services.sbpBanksService->loadBanks(onMainQueue(unlessStopped(handle)));
}

void SBPBankListViewController::handleBanksResult(const Result<GetSBPBanksPayload>& payload)
{
    if (!payload) {
        handleError(payload.error());
        return;
    }
    const PreparedBanks prepared = m_services.sbpBanksService->prepareBanks(payload->banks);
    if (prepared.banks.empty()) {
        // Both the callback and its result may be missing; makeCancelledResponse then gets
        // nullopt.
        const auto payment = paymentStatusResponse ? paymentStatusResponse() : std::nullopt;
        callIfSet(noBanksAppAvailable, *this, makeCancelledResponse(payment));
    } else if (prepared.banks.size() == 1) {
        // No row is shown and didStopLoading is not sent, so the loading state stays while the
        // application is being opened.
        openBankApp(prepared.banks.front(), BankChoice::onlyBank);
    } else {
        showBanks(prepared);
    }
}

void SBPBankListViewController::showBanks(const PreparedBanks& prepared)
{
    m_tableManager->showBanks(prepared.banks, *customView());
    // Must follow showBanks, which leaves the new rows unselected. The index may be nullopt, and
    // then the button stays disabled until a row is tapped.
    m_tableManager->selectRow(prepared.selectedIndex);
    // rowSelection tells of the customer's taps, so after a selection made in code the button is
    // updated here.
    updateContinueButton();
    callIfSet(didStopLoading);
}

void SBPBankListViewController::updateContinueButton()
{
    customView()->continueButton()->setEnabled(m_tableManager->selectedBank().has_value());
}

void SBPBankListViewController::didTapContinueButton()
{
    if (const std::optional<SBPBank> bank = m_tableManager->selectedBank()) {
        openBankApp(*bank, BankChoice::fromList);
    }
}

void SBPBankListViewController::openBankApp(const SBPBank& bank, BankChoice choice)
{
    // Copies the bank, because the reference leads to a local variable of the caller, which may be
    // gone when the answer arrives.
    const auto handle = [this, bank, choice](bool opened) {
        if (opened) {
            callIfSet(didStartPayment);
            callIfSet(didStartLoading, KorvoUILocalizable::sbpLoadingStatusTitle());
        } else if (choice == BankChoice::onlyBank) {
            // With a list on the screen, a negative answer changes nothing and the customer can
            // tap again or pick another bank. A single bank has no list to return to, so the alert
            // is shown.
            showOpeningAlert(bank);
        }
    };
    // An immediate failure means that no usable link could be made. The handler is not called
    // then, so this alert can't appear twice, and it is shown for both choices.
    if (!m_services.sbpApplicationService->openSBPUrl(m_sbpURL, bank, unlessStopped(handle))) {
        showOpeningAlert(bank);
    }
}

void SBPBankListViewController::showOpeningAlert(const SBPBank& bank)
{
    callIfSet(showAlert, KorvoUILocalizable::sbpOpenApplicationError(), std::nullopt,
              SBPPaymentError::failedToOpenBankApp(bank));
}

void SBPBankListViewController::handleError(const Error& error)
{
    callIfSet(showAlert, KorvoUILocalizable::sbpErrorTitle(), KorvoUILocalizable::sbpErrorDescription(), error);
}

} // namespace parvelo::acquiring
