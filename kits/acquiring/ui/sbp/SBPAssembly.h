#pragma once

#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "platform/core/Result.h"

#include <QUrl>
#include <memory>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

class AcquiringSdk;
class SBPBankListViewController;

/// Puts together a payment through a bank application.
class SBPAssembly final {
public:
    SBPAssembly(std::shared_ptr<AcquiringSdk> coreSDK, KorvoUIStyle style, QUrl sbpOperatorURL);

    [[nodiscard]] std::shared_ptr<SBPBankListViewController>
    banksListViewController(const AcquiringPaymentStageConfiguration& stage) const;

    /// Shows the bank list, and in its place the no-banks screen if it comes to that. Completes once, after the
    /// screens have gone; the assembly need not live that long. Read the `status` of a success.
    void presentPayment(ui::ViewController& presenter, const AcquiringPaymentStageConfiguration& stage,
                        const AcquiringViewConfiguration& configuration,
                        Completion<PaymentStatusResponse> completion) const;

private:
    void presentNoBanksScreen(ui::ViewController& presenter, const PaymentStatusResponse& response,
                              Completion<PaymentStatusResponse> completion) const;

    std::shared_ptr<AcquiringSdk> m_coreSDK;
    KorvoUIStyle m_style;
    QUrl m_sbpOperatorURL;
};

} // namespace parvelo::acquiring
