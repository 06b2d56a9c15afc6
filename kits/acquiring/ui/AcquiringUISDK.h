#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkConfiguration.h"
#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "kits/acquiring/payments/controller/PaymentControllerAssembly.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetEntry.h"
#include "kits/acquiring/ui/payment-sheet/payment/SheetCardPayment.h"
#include "kits/acquiring/ui/sbp/SBPAssembly.h"
#include "kits/acquiring/ui/yandex-pay/button/YandexPayButtonContainerFactoryProvider.h"
#include "platform/core/Result.h"
#include "platform/core/wallet/WalletDelegate.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// The facade of the acquiring kit's user interface, for one terminal. It lives on the main queue.
/// A screen or a payment that it has started runs to its end without it.
class AcquiringUISDK final {
public:
    /// Over a core of its own; fails if the configuration gives none.
    [[nodiscard]] static Result<std::shared_ptr<AcquiringUISDK>, AcquiringSdkError>
    make(const AcquiringSdkConfiguration& coreSDKConfiguration, const UISDKConfiguration& uiSDKConfiguration,
         const KorvoUIStyle& style);

    AcquiringUISDK(std::shared_ptr<AcquiringSdk> acquiringSdk, const AcquiringSdkConfiguration& coreSDKConfiguration,
                   const UISDKConfiguration& uiSDKConfiguration, KorvoUIStyle style);

    [[nodiscard]] const std::shared_ptr<AcquiringSdk>& acquiringSdk() const { return m_acquiringSdk; }
    [[nodiscard]] const KorvoUIStyle& style() const { return m_style; }
    [[nodiscard]] const std::shared_ptr<ITDSController>& tdsController() const { return m_tdsController; }
    /// Its controllers do not need this facade to stay alive.
    [[nodiscard]] const std::shared_ptr<IPaymentControllerAssembly>& paymentControllerAssembly() const
    {
        return m_paymentControllerAssembly;
    }
    [[nodiscard]] const std::shared_ptr<BrenmarPayAssembly>& brenmarPayAssembly() const { return m_brenmarPayAssembly; }

    /// The host, the payment and the completion handler that the roads below work with.
    [[nodiscard]] PaymentSheetSession& session() const { return *m_session; }
    [[nodiscard]] const std::shared_ptr<SavedCardsSource>& savedCards() const { return m_savedCards; }
    [[nodiscard]] const SheetCardPayment& cardPayment() const { return m_cardPayment; }
    /// To be given to `Wallet::present`.
    [[nodiscard]] const std::shared_ptr<WalletDelegate>& walletDelegate() const { return m_walletDelegate; }

    /// Shows the payment sheet, and makes `host` the session's. The window owns the sheet.
    std::shared_ptr<AcquiringPaymentViewController>
    presentAcquiringPaymentView(const std::shared_ptr<ui::ViewController>& host,
                                const PaymentSheetRequest& request) const;

    /// These two complete once, after their screens have gone. A success is a payment that is no longer pending, or
    /// that the customer has left: read its `status`.
    void presentSBPBankList(ui::ViewController& host, const AcquiringPaymentStageConfiguration& stage,
                            const AcquiringViewConfiguration& configuration,
                            Completion<PaymentStatusResponse> completion) const;
    /// The version is the one that the terminal's pay-app status allows.
    void presentBrenmarPay(ui::ViewController& host, const AcquiringPaymentStageConfiguration& stage,
                           BrenmarPayVersion version, const AcquiringViewConfiguration& configuration,
                           Completion<PaymentStatusResponse> completion) const;
    [[nodiscard]] const std::shared_ptr<IYandexPayButtonContainerFactoryProvider>&
    yandexPayButtonContainerFactoryProvider() const
    {
        return m_yandexPayButtonContainerFactoryProvider;
    }

private:
    /// Each payment controller gets the screens of a facade of its own, over the same core.
    [[nodiscard]] PaymentControllerAssembly::ScreensFactory
    screensFactory(const AcquiringSdkConfiguration& coreSDKConfiguration,
                   const UISDKConfiguration& uiSDKConfiguration) const;
    [[nodiscard]] WebConfirmation makeWebConfirmation() const;
    [[nodiscard]] SheetAuthorizer makeAuthorizer() const;
    [[nodiscard]] std::shared_ptr<SavedCardsSource> makeSavedCards() const;
    [[nodiscard]] PaymentSheetEntry makeSheetEntry() const;

    std::shared_ptr<AcquiringSdk> m_acquiringSdk;
    KorvoUIStyle m_style;
    std::shared_ptr<IWebViewAuthChallengeService> m_webViewAuthChallengeService;
    std::shared_ptr<ITDSController> m_tdsController;
    std::shared_ptr<IPaymentControllerAssembly> m_paymentControllerAssembly;
    SBPAssembly m_sbpAssembly;
    QUrl m_brenmarBankAppStoreURL;
    std::shared_ptr<IYandexPayButtonContainerFactoryProvider> m_yandexPayButtonContainerFactoryProvider;
    std::shared_ptr<BrenmarPayAssembly> m_brenmarPayAssembly;
    std::shared_ptr<PaymentSheetSession> m_session;
    std::shared_ptr<SavedCardsSource> m_savedCards;
    SheetCardPayment m_cardPayment;
    std::shared_ptr<WalletDelegate> m_walletDelegate;
};

} // namespace parvelo::acquiring
