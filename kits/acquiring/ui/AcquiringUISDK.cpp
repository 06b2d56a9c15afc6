/*
 * Wires the payment screens to one core SDK and presents them. The constructor builds the
 * long-lived parts, among them one `PaymentSheetSession` that the card payment, the wallet
 * delegate, the saved cards and the web confirmations share. The `make...` helpers assemble
 * smaller objects from those members, some during construction and some at each presentation.
 * Payment controllers get their screens through a factory that builds a separate instance of this
 * same class when it is called.
 */
#include "kits/acquiring/ui/AcquiringUISDK.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/app-based/TDSController.h"
#include "kits/acquiring/ui/app-based/TDSWrapperBuilder.h"
#include "kits/acquiring/ui/cards/list/CardListAssembly.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayPaymentViewController.h"
#include "kits/acquiring/ui/payment-sheet/ChargeRetrySheet.h"
#include "kits/acquiring/ui/payment-sheet/payment/ApplePayAuthorization.h"
#include "kits/acquiring/ui/polling/DefaultPaymentService.h"
#include "kits/acquiring/ui/polling/PaymentPollingSheet.h"
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetAssembly.h"

namespace parvelo::acquiring {

namespace {

std::shared_ptr<ITDSController> makeTDSController(std::shared_ptr<AcquiringSdk> acquiringSdk,
                                                  const AcquiringSdkConfiguration& coreSDKConfiguration,
                                                  const UISDKConfiguration& uiSDKConfiguration)
{
    // Environment and language come from the core configuration, the certificates folder from the
    // UI one. The single wrapper built from them goes to both the controller and its certificates
    // manager, so the two cannot differ in these settings.
    const TDSWrapperBuilder builder{
        .env = coreSDKConfiguration.serverEnvironment.kind,
        .language = coreSDKConfiguration.language,
        .certificatesFolder = uiSDKConfiguration.directoryServerCertificatesFolder,
    };
    const tds_wrapper::TDSWrapper wrapper = builder.build();
    return std::make_shared<TDSController>(std::move(acquiringSdk), wrapper, TDSCertsManager(wrapper),
                                           TDSTimeoutResolver());
}

std::shared_ptr<IYandexPayButtonContainerFactoryProvider>
makeYandexPayProvider(std::shared_ptr<IAcquiringTerminalService> terminalService,
                      std::shared_ptr<IPaymentControllerAssembly> paymentControllerAssembly)
{
    auto sheetAssembly = std::make_shared<YandexPayPaymentSheetAssembly>(std::move(paymentControllerAssembly));
    return std::make_shared<YandexPayButtonContainerFactoryProvider>(
        std::make_shared<YandexPayPaymentFlowAssembly>(std::move(sheetAssembly)),
        std::make_shared<YandexPayMethodProvider>(std::move(terminalService)));
}

} // namespace

Result<std::shared_ptr<AcquiringUISDK>, AcquiringSdkError>
AcquiringUISDK::make(const AcquiringSdkConfiguration& coreSDKConfiguration,
                     const UISDKConfiguration& uiSDKConfiguration, const KorvoUIStyle& style)
{
    // The lambda runs only if the core SDK could be made; otherwise its error is the result and no
    // UI object exists.
    return mapValue(AcquiringSdk::make(coreSDKConfiguration), [&](std::shared_ptr<AcquiringSdk> acquiringSdk) {
        return std::make_shared<AcquiringUISDK>(std::move(acquiringSdk), coreSDKConfiguration, uiSDKConfiguration,
                                                style);
    });
}

// Members are initialised in the order the class declares them, and many read earlier ones.
// `m_acquiringSdk` must precede nearly all the others, and `m_style` must precede `m_sbpAssembly`.
// `makeSavedCards` needs the session and `m_webViewAuthChallengeService`; `makeAuthorizer` needs
// those and `m_tdsController`. Moving a declaration can therefore make a helper read a member that
// is not yet built. Without a configured terminal service, the core SDK itself fills that role for
// Yandex Pay.
AcquiringUISDK::AcquiringUISDK(std::shared_ptr<AcquiringSdk> acquiringSdk,
                               const AcquiringSdkConfiguration& coreSDKConfiguration,
                               const UISDKConfiguration& uiSDKConfiguration, KorvoUIStyle style)
    : m_acquiringSdk(std::move(acquiringSdk))
    , m_style(std::move(style))
    , m_webViewAuthChallengeService(uiSDKConfiguration.makeWebViewAuthChallengeService(*m_acquiringSdk))
    , m_tdsController(makeTDSController(m_acquiringSdk, coreSDKConfiguration, uiSDKConfiguration))
    , m_paymentControllerAssembly(std::make_shared<PaymentControllerAssembly>(
          m_acquiringSdk, uiSDKConfiguration, screensFactory(coreSDKConfiguration, uiSDKConfiguration)))
    , m_sbpAssembly(m_acquiringSdk, m_style, uiSDKConfiguration.sbpOperatorURL)
    , m_brenmarBankAppStoreURL(uiSDKConfiguration.brenmarBankAppStoreURL)
    , m_yandexPayButtonContainerFactoryProvider(makeYandexPayProvider(
          uiSDKConfiguration.terminalService ? uiSDKConfiguration.terminalService
                                             : std::shared_ptr<IAcquiringTerminalService>(m_acquiringSdk),
          m_paymentControllerAssembly))
    , m_brenmarPayAssembly(
          std::make_shared<BrenmarPayAssembly>(m_acquiringSdk, coreSDKConfiguration.brenmarPayStatusCacheLifeTime))
    , m_session(std::make_shared<PaymentSheetSession>())
    , m_savedCards(makeSavedCards())
    , m_cardPayment(m_session, PayController(m_acquiringSdk), makeAuthorizer())
    , m_walletDelegate(std::make_shared<ApplePayAuthorization>(m_session, makeAuthorizer()))
{
}

std::shared_ptr<AcquiringPaymentViewController>
AcquiringUISDK::presentAcquiringPaymentView(const std::shared_ptr<ui::ViewController>& host,
                                            const PaymentSheetRequest& request) const
{
    // The entry is new for each call, but the session and the saved cards inside it are the
    // members, so they carry over from one presentation to the next.
    return makeSheetEntry().presentAcquiringPaymentView(host, request);
}

void AcquiringUISDK::presentSBPBankList(ui::ViewController& host, const AcquiringPaymentStageConfiguration& stage,
                                        const AcquiringViewConfiguration& configuration,
                                        Completion<PaymentStatusResponse> completion) const
{
    m_sbpAssembly.presentPayment(host, stage, configuration, std::move(completion));
}

void AcquiringUISDK::presentBrenmarPay(ui::ViewController& host, const AcquiringPaymentStageConfiguration& stage,
                                       BrenmarPayVersion version, const AcquiringViewConfiguration& configuration,
                                       Completion<PaymentStatusResponse> completion) const
{
    // One service per presentation, given to both the content and the polling sheet around it, so
    // the two work on the same object.
    const auto paymentService = std::make_shared<DefaultPaymentService>(m_acquiringSdk);
    auto content = std::make_shared<BrenmarPayPaymentViewController>(
        stage, paymentService, m_brenmarPayAssembly->brenmarPayController(), version, m_brenmarBankAppStoreURL);
    presentPaymentPollingSheet(host, std::move(content), paymentService, configuration, std::move(completion));
}

PaymentControllerAssembly::ScreensFactory
AcquiringUISDK::screensFactory(const AcquiringSdkConfiguration& coreSDKConfiguration,
                               const UISDKConfiguration& uiSDKConfiguration) const
{
    // Captures the SDK pointer and copies of the configurations instead of `this`, so the factory
    // does not depend on this object's lifetime or on its construction being complete. It must not
    // be called from the constructor: its body constructs an `AcquiringUISDK`, which would call
    // its own factory in turn, without end.
    return [sdk = m_acquiringSdk, coreSDKConfiguration, uiSDKConfiguration] {
        // This instance has a session and saved cards of its own, apart from those of the object
        // that made the factory, and uses the default style. It is gone when the lambda returns,
        // so whatever is handed out has to own what it needs.
        const AcquiringUISDK facade(sdk, coreSDKConfiguration, uiSDKConfiguration, DefaultStyle());
        return PaymentControllerScreens{
            .tdsController = facade.tdsController(),
            .chargeRetrySheet = std::make_shared<ChargeRetrySheet>(facade.makeSheetEntry()),
        };
    };
}

WebConfirmation AcquiringUISDK::makeWebConfirmation() const
{
    // Builds a new page handler at each call, while the session and the trust service stay the
    // shared ones.
    return {m_session, m_acquiringSdk->threeDSFacade().buildHandler(), m_webViewAuthChallengeService};
}

SheetAuthorizer AcquiringUISDK::makeAuthorizer() const
{
    // Called twice in the constructor, for card payments and for the wallet; both authorizers act
    // on the same session and the same challenge controller.
    return {m_acquiringSdk, m_session, makeWebConfirmation(), m_tdsController};
}

std::shared_ptr<SavedCardsSource> AcquiringUISDK::makeSavedCards() const
{
    const AttachCardConfirmation confirmation(m_acquiringSdk, m_session, makeWebConfirmation());
    // Gets the same trust service as the web confirmation above, so one object decides for both
    // which servers to accept.
    auto methodRunner = std::make_shared<ThreeDSMethodRunner>(m_acquiringSdk->threeDSFacade().requestBuilder(),
                                                              m_webViewAuthChallengeService);
    return std::make_shared<SavedCardsSource>(m_acquiringSdk, m_session, confirmation, std::move(methodRunner));
}

PaymentSheetEntry AcquiringUISDK::makeSheetEntry() const
{
    // The card list assembly and the pay controller are made afresh for each entry. The session,
    // the saved cards and the BrenmarPay assembly are shared, so replacing one of them with a new
    // object here would cut the sheet off from the state that the other members use.
    return PaymentSheetEntry({
        .session = m_session,
        .savedCards = m_savedCards,
        .brenmarPayAssembly = m_brenmarPayAssembly,
        .cardListAssembly = std::make_shared<CardListAssembly>(m_style.bigButtonStyle),
        .payController = PayController(m_acquiringSdk),
        .payButtonStyle = m_style.bigButtonStyle,
    });
}

} // namespace parvelo::acquiring
