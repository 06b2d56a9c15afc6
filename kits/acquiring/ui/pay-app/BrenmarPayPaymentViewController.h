/*
 * Declares the polling content that opens a payment, fetches its pay-app link and opens that link.
 * The private methods are the steps of one chain, each started by the result of the one before,
 * from `viewDidLoad` to either the opened app or an alert.
 */
#pragma once

#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayController.h"
#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"
#include "kits/acquiring/ui/polling/PaymentPollingContent.h"

#include <QUrl>
#include <memory>

namespace parvelo::acquiring {

/// Sends the customer to the pay app with a payment's link. It shows nothing of its own.
class BrenmarPayPaymentViewController final : public PaymentPollingContent {
public:
    BrenmarPayPaymentViewController(AcquiringPaymentStageConfiguration stageConfiguration,
                                    std::shared_ptr<KorvoUIPaymentService> paymentService,
                                    std::shared_ptr<BrenmarPayController> brenmarPayController,
                                    BrenmarPayVersion brenmarPayVersion, QUrl brenmarBankAppStoreURL);

    [[nodiscard]] int contentHeight() override { return 0; }
    [[nodiscard]] ui::ScrollView* scrollView() override;

private:
    // Has to set a `ui::ScrollView`, since `scrollView` casts the view to that type.
    void loadView() override;
    void viewDidLoad() override;

    void startPayment();
    void handlePaymentResult(const Result<PaymentStatusResponse>& payment);
    void handleLinkResult(const Result<QUrl>& link);
    void openBrenmarPayApp(const QUrl& link);
    void showNoBrenmarBankAppAlert();
    void handleError(const Error& error);

    // Stays as it was given; the pay-app mark goes onto a copy when the payment starts.
    AcquiringPaymentStageConfiguration m_stageConfiguration;
    std::shared_ptr<KorvoUIPaymentService> m_paymentService;
    std::shared_ptr<BrenmarPayController> m_brenmarPayController;
    BrenmarPayVersion m_brenmarPayVersion;
    // Opened just when the customer chooses to install the missing bank app.
    QUrl m_brenmarBankAppStoreURL;
};

} // namespace parvelo::acquiring
