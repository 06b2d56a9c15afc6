/*
 * Declares the controller that takes an SBP payment from its start to an opened bank application.
 * Loading the view starts the chain, in which each result handler asks the next service. The
 * number of usable banks then decides between a callback, a direct opening and a list. The table
 * manager holds the banks and the selection, and the continue button follows that selection.
 */
#pragma once

#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"
#include "kits/acquiring/ui/polling/PaymentPollingContent.h"
#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListTableManager.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListView.h"
#include "kits/acquiring/ui/sbp/services/SBPApplicationOpener.h"
#include "kits/acquiring/ui/sbp/services/SBPBanksService.h"
#include "kits/acquiring/ui/sbp/services/SBPPaymentService.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// Hands a payment's SBP link to the bank application that the customer picks; a single installed one is opened
/// without asking.
class SBPBankListViewController final : public CustomViewLoadable<SBPBankListView, PaymentPollingContent> {
public:
    // Each service is dereferenced without a null check, so all four must be set.
    struct Services {
        std::shared_ptr<KorvoUIPaymentService> paymentService;
        std::shared_ptr<SBPBanksService> sbpBanksService;
        std::shared_ptr<SBPApplicationOpener> sbpApplicationService;
        std::shared_ptr<SBPPaymentService> sbpPaymentService;
    };

    SBPBankListViewController(AcquiringPaymentStageConfiguration stageConfiguration, Services services,
                              SBPBankListView::Style style, std::unique_ptr<SBPBankListTableManager> tableManager);

    // Depends on the view's width; viewDidLayoutSubviews announces when that width has changed.
    [[nodiscard]] int contentHeight() override;
    [[nodiscard]] ui::ScrollView* scrollView() override;

    /// No bank application is installed. The response is the payment's, with the status `cancelled`.
    std::function<void(SBPBankListViewController&, const PaymentStatusResponse&)> noBanksAppAvailable;

private:
    // Decides what openBankApp does when the application reports that it did not open: an alert
    // for onlyBank, nothing for fromList.
    enum class BankChoice { onlyBank, fromList };

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void setupViews();
    void startPayment();
    void handlePaymentResult(const Result<PaymentStatusResponse>& payment);
    void handleQRResult(const Result<QUrl>& link);
    void handleBanksResult(const Result<GetSBPBanksPayload>& payload);
    void showBanks(const PreparedBanks& prepared);
    void updateContinueButton();
    void didTapContinueButton();
    void openBankApp(const SBPBank& bank, BankChoice choice);
    void showOpeningAlert(const SBPBank& bank);
    void handleError(const Error& error);

    AcquiringPaymentStageConfiguration m_stageConfiguration;
    Services m_services;
    SBPBankListView::Style m_style;
    // Must not be null: viewDidLoad already uses it.
    std::unique_ptr<SBPBankListTableManager> m_tableManager;
    // Empty until handleQRResult sets it; openBankApp reads it afterwards.
    QUrl m_sbpURL;
    // The width at the last layout. Starting from 0 makes the first layout with a real width
    // report the content's height.
    int m_laidOutWidth = 0;
};

} // namespace parvelo::acquiring
