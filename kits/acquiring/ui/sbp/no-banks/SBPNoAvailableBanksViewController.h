#pragma once

#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/sbp/no-banks/SBPNoAvailableBanksView.h"
#include "platform/core/Result.h"
#include "platform/core/Subscription.h"

#include <QUrl>

namespace parvelo::acquiring {

/// Tells that SBP needs a bank application. However it is closed, it passes the given response on, once.
class SBPNoAvailableBanksViewController final : public CustomViewLoadable<SBPNoAvailableBanksView> {
public:
    SBPNoAvailableBanksViewController(SBPNoAvailableBanksView::Style style, QUrl sbpOperatorURL,
                                      PaymentStatusResponse paymentStatusResponse,
                                      parvelo::Completion<PaymentStatusResponse> completionHandler);

    void close();
    /// Opens the operator's list of banks in the browser.
    void openInformation();

private:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void report();

    SBPNoAvailableBanksView::Style m_style;
    QUrl m_sbpOperatorURL;
    PaymentStatusResponse m_paymentStatusResponse;
    parvelo::Completion<PaymentStatusResponse> m_completionHandler;
    Subscription m_dismissal;
};

} // namespace parvelo::acquiring
