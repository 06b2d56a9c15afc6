/*
 * Wires together the services that one purchase uses. Most accessors hand a slot and a build
 * lambda to builtOnce, and the lambda calls further accessors for what its service needs, so
 * asking for one service builds the whole chain below it. A first call to paymentService(), for
 * example, also brings up the order service, the session, sign-in, configuration and transport. A
 * few shared objects that need no accessor are made in the constructor instead, and
 * makeScoringFacade() keeps nothing. The slots are plain members without a lock, so two threads
 * must not call accessors at once.
 */
#include "ParveloSDK/Container/CommonDIContext.h"

#include "ParveloSDK/Container/PreprocessorValue.h"
#include "ParveloSDK/Container/ProductKeychain.h"
#include "ParveloSDK/Model/Order/ScoringDraft.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Acquiring/AcquiringAuthChallengeService.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacade.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDemoDecorator.h"
#include "ParveloSDK/Services/Analytics/AnalyticsImplementationService.h"
#include "ParveloSDK/Services/AntiFraud/JuicyScoreService.h"
#include "ParveloSDK/Services/Backend/BRKAuthService.h"
#include "ParveloSDK/Services/Backend/BRKNetworkingService.h"
#include "ParveloSDK/Services/Backend/BRKUserInfoService.h"
#include "ParveloSDK/Services/Configuration/ConfigNetworkingService.h"
#include "ParveloSDK/Services/Configuration/ConfigService.h"
#include "ParveloSDK/Services/Images/ImageResolverFactory.h"
#include "ParveloSDK/Services/Images/RemoteImageService.h"
#include "ParveloSDK/Services/Logging/LoggingService.h"
#include "ParveloSDK/Services/Logging/ReliabilityConfigurationService.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/Networking/UserAgent.h"
#include "ParveloSDK/Services/Orders/BRKOrderIdHolder.h"
#include "ParveloSDK/Services/Orders/BRKOrderService.h"
#include "ParveloSDK/Services/Orders/DemoFlowService.h"
#include "ParveloSDK/Services/Orders/GlobalEventsBus.h"
#include "ParveloSDK/Services/Orders/Payment/OrderBusinessService.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentService.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Services/Orders/RefusedOrders.h"
#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacade.h"
#include "ParveloSDK/Services/Pinning/ParveloSSLPinningServiceAssembly.h"
#include "ParveloSDK/Services/SSO/Fingerprint/ConnectionTypeProvider.h"
#include "ParveloSDK/Services/SSO/Fingerprint/SSOFingerprintService.h"
#include "ParveloSDK/Services/SSO/SSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/SSOErrorSemanticsResolver.h"
#include "ParveloSDK/Services/SSO/SSONetworkingService.h"
#include "ParveloSDK/Services/Session/CustomerIdStorage.h"
#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "ParveloSDK/Services/Session/DeviceIDService.h"
#include "ParveloSDK/Services/Session/SDKVersionService.h"
#include "ParveloSDK/Services/Session/SessionManager.h"
#include "ParveloSDK/Services/Wallet/ApplePayService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"

#include <utility>

namespace parvelo {

namespace {

// Fills the slot when it is empty and returns a copy of its pointer, so the caller shares
// ownership with the context. Build may return a pointer to a derived class, as the assignment
// converts it to the slot's type. The lambda runs before this returns and is not stored, so a
// `this` captured by a caller is not kept.
template <class Service, class Build>
std::shared_ptr<Service> builtOnce(std::shared_ptr<Service>& slot, Build build)
{
    // The slot is still empty while build() runs. Two services that asked for each other in their
    // lambdas would recurse without end, so a new dependency between accessors must not close a
    // cycle. If build() throws, the slot stays empty and the next call tries again.
    if (!slot)
        slot = build();
    return slot;
}

} // namespace

// Both arguments come by value and are moved in. The configuration goes behind a shared pointer to
// const, so it can be handed on without tying the receiver to the context. The objects made here
// depend on no accessor, and their getters can therefore be const.
CommonDIContext::CommonDIContext(ParveloPaymentConfiguration partnerPaymentConfig, ParveloSettings settings)
    : m_partnerPaymentConfig(std::make_shared<const ParveloPaymentConfiguration>(std::move(partnerPaymentConfig)))
    , m_settings(std::move(settings))
    , m_sdkVersionService(std::make_shared<SDKVersionService>(PreprocessorValue::marketingVersion()))
    , m_globalEventBus(std::make_shared<GlobalEventsBus>())
    , m_deviceIdService(std::make_shared<DeviceIDService>())
    , m_shownErrorCode(std::make_shared<ShownErrorCode>())
    , m_pendingPaymentNote(std::make_shared<PendingPaymentNote>())
    , m_scoringDraft(std::make_shared<ScoringDraft>())
{
}

std::shared_ptr<IDemoFlowService> CommonDIContext::demoFlowService()
{
    return builtOnce(m_demoFlowService, [] { return std::make_shared<DemoFlowService>(); });
}

std::shared_ptr<IBRKOrderIdHolder> CommonDIContext::brkOrderIdHolder()
{
    return builtOnce(m_brkOrderIdHolder, [] { return std::make_shared<BRKOrderIdHolder>(); });
}

std::shared_ptr<pinning::IHTTPPublicKeyPinningService> CommonDIContext::httpPublicKeyPinningService()
{
    // The assembly stays for the flow: it tells the developer of the pins list's problems while the service lives.
    return builtOnce(m_pinningServiceAssembly,
                     [this] {
                         // Gets the settings' pins and the servers they apply to. The slot holds
                         // the assembly, and the pinning service is asked of it anew on each call.
                         return std::make_shared<ParveloSSLPinningServiceAssembly>(
                             m_settings.pinning, m_settings.pinnedServers(), m_sdkVersionService);
                     })
        ->httpPublicKeyPinningService();
}

std::shared_ptr<INetworkingService> CommonDIContext::networkingService()
{
    return builtOnce(m_networkingService, [this] {
        // The root of the transport: the pinning service is built first. The configuration,
        // sign-in and order backends each add their own base URL on top of this one instance, so a
        // change of timeout or pinning here reaches all three.
        return std::make_shared<NetworkingService>(httpPublicKeyPinningService(), m_settings.requestTimeout);
    });
}

std::shared_ptr<IReliabilityConfigurationService> CommonDIContext::reliabilityConfigurationService()
{
    return builtOnce(m_reliabilityConfigurationService, [this] {
        // Needs the stored sign-in and the transport, but not the session manager, so asking for
        // it does not build the sign-in services.
        return std::make_shared<ReliabilityConfigurationService>(m_settings.logUpload, ssoCredentialsStorage(),
                                                                 networkingService());
    });
}

std::shared_ptr<ILoggingService> CommonDIContext::loggingService()
{
    return builtOnce(m_loggingService, [this] {
        // Must stay low in the graph: the configuration storage, sign-in, session and order
        // services all ask for the log, so a dependency on one of them here would close a cycle.
        // The order id comes through the holder, which the order service shares, so the log can
        // exist before there is an order.
        return std::make_shared<LoggingService>(partnerPaymentConfig(), brkOrderIdHolder(), m_sdkVersionService);
    });
}

std::shared_ptr<AnalyticsImplementationService> CommonDIContext::analyticsImplementationService()
{
    return builtOnce(m_analyticsImplementationService, [this] {
        // Gets the same order id holder as the log and the order service. The session manager
        // takes this object directly, without the generated layer of analyticsService().
        return std::make_shared<AnalyticsImplementationService>(m_settings.analytics, partnerPaymentConfig(),
                                                                brkOrderIdHolder(), m_sdkVersionService);
    });
}

std::shared_ptr<ParveloGeneratedAnalyticsService> CommonDIContext::analyticsService()
{
    return builtOnce(m_analyticsService, [this] {
        // A layer over analyticsImplementationService(), so events sent through it and those of
        // the session manager go to one instance.
        return std::make_shared<ParveloGeneratedAnalyticsService>(analyticsImplementationService());
    });
}

std::shared_ptr<IConfigNetworkingService> CommonDIContext::configNetworkingService()
{
    return builtOnce(m_configNetworkingService, [this] {
        return std::make_shared<ConfigNetworkingService>(m_settings.configuration.baseUrl, networkingService());
    });
}

std::shared_ptr<ConfigStorage> CommonDIContext::configStorage()
{
    return builtOnce(m_configStorage, [this] {
        // One instance serves the configuration service, the remote images and Apple Pay. A second
        // one made elsewhere would not be the object that those three share.
        return std::make_shared<ConfigStorage>(partnerPaymentConfig().partner.id, loggingService());
    });
}

std::shared_ptr<IConfigService> CommonDIContext::configService()
{
    return builtOnce(m_configService, [this] {
        // Receives the network, the storage and a default configuration made from the settings.
        // The compiler may evaluate these arguments in any order, so no service here may rely on
        // another being built before it, except through its own accessor calls.
        return std::make_shared<ConfigService>(configNetworkingService(), configStorage(), partnerPaymentConfig(),
                                               demoFlowService(), loggingService(),
                                               DefaultConfig::standard(m_settings.configuration), m_settings);
    });
}

std::shared_ptr<IRemoteImageService> CommonDIContext::remoteImageService()
{
    return builtOnce(m_remoteImageService,
                     [this] { return std::make_shared<RemoteImageService>(configStorage(), configService()); });
}

std::shared_ptr<IImageResolverFactory> CommonDIContext::imageResolverFactory()
{
    // The dereference passes the service without a share of ownership. The slot in this context
    // keeps it alive after the temporary pointer is gone.
    return builtOnce(m_imageResolverFactory,
                     [this] { return std::make_shared<ImageResolverFactory>(*networkingService()); });
}

std::shared_ptr<ISSOFingerprintService> CommonDIContext::ssoFingerprintService()
{
    return builtOnce(m_ssoFingerprintService, [] {
        // The three helpers are made here and have no slots, so the context keeps no pointer to
        // them. The lambda captures nothing, as no setting affects this service.
        return std::make_shared<SSOFingerprintService>(std::make_shared<UserAgent>(sdkClientName),
                                                       std::make_shared<DeviceIDProvider>(),
                                                       std::make_shared<ConnectionTypeProvider>());
    });
}

std::shared_ptr<ISSONetworkingService> CommonDIContext::ssoNetworkingService()
{
    return builtOnce(m_ssoNetworkingService, [this] {
        // Depends on configService(), so the configuration chain is built before sign-in can send
        // anything. For the same reason configService() must not come to need the session.
        return std::make_shared<SSONetworkingService>(m_settings.sso.baseUrl, networkingService(), m_deviceIdService,
                                                      ssoFingerprintService(), configService(), m_sdkVersionService);
    });
}

std::shared_ptr<ISSOCredentialStorage> CommonDIContext::ssoCredentialsStorage()
{
    // makeProductKeychain() returns one keychain for the host application in the process. The
    // storage made here is new for each purchase, yet it reads and writes through the same
    // keychain as the purchase before it.
    return builtOnce(m_ssoCredentialsStorage,
                     [] { return std::make_shared<SSOCredentialStorage>(makeProductKeychain()); });
}

std::shared_ptr<ISSOAuthService> CommonDIContext::ssoAuthService()
{
    return builtOnce(m_ssoAuthService, [this] {
        // The error resolver belongs to this service alone, while the credential storage is the
        // one that reliabilityConfigurationService() also reads.
        return std::make_shared<SSOAuthService>(ssoNetworkingService(), ssoCredentialsStorage(),
                                                std::make_shared<SSOErrorSemanticsResolver>(), loggingService());
    });
}

std::shared_ptr<ISessionManager> CommonDIContext::sessionManager()
{
    return builtOnce(m_sessionManager, [this] {
        // Built on the plain networkingService(), not on brkNetworkingService(): the latter takes
        // this session manager, and using it here would make the two build each other forever.
        return std::make_shared<SessionManager>(networkingService(), ssoAuthService(), analyticsImplementationService(),
                                                loggingService());
    });
}

std::shared_ptr<ICustomerIdStorage> CommonDIContext::customerIdStorage()
{
    return builtOnce(m_customerIdStorage, [this] {
        // Calls makeProductKeychain() again and gets the keychain that the credential storage
        // uses, so the customer and the sign-in lie in one place.
        return std::make_shared<CustomerIdStorage>(partnerPaymentConfig(), sessionManager(), makeProductKeychain());
    });
}

std::shared_ptr<IJuicyScoreService> CommonDIContext::juicyScoreService()
{
    return builtOnce(m_juicyScoreService, [this] {
        return std::make_shared<JuicyScoreService>(partnerPaymentConfig(), m_settings.antiFraud, loggingService());
    });
}

std::shared_ptr<IBRKNetworkingService> CommonDIContext::brkNetworkingService()
{
    return builtOnce(m_brkNetworkingService, [this] {
        // Joins the transport with the session, so the first service that talks to the order
        // backend also builds the whole sign-in chain.
        return std::make_shared<BRKNetworkingService>(m_settings.backend.baseUrl, networkingService(), sessionManager(),
                                                      m_sdkVersionService);
    });
}

std::shared_ptr<IBRKAuthService> CommonDIContext::authService()
{
    return builtOnce(m_authService, [this] {
        // Shares m_deviceIdService with ssoNetworkingService(), so both take the device id from
        // one object.
        return std::make_shared<BRKAuthService>(brkNetworkingService(), configService(), m_deviceIdService,
                                                m_sdkVersionService);
    });
}

std::shared_ptr<IBRKOrderService> CommonDIContext::brkOrderService()
{
    return builtOnce(m_brkOrderService, [this] {
        // The dependencies are named because there are many. In a braced list they are evaluated
        // from top to bottom, unlike the arguments of a plain call. The configuration goes in as
        // the shared pointer itself, where other services are given the reference from
        // partnerPaymentConfig().
        return std::make_shared<BRKOrderService>(BRKOrderService::Dependencies{
            .globalConfig = m_partnerPaymentConfig,
            .networkingService = brkNetworkingService(),
            .globalEventBus = m_globalEventBus,
            .juicyScoreService = juicyScoreService(),
            .loggingService = loggingService(),
            .brkOrderIdHolder = brkOrderIdHolder(),
            .demoFlowService = demoFlowService(),
            .paymentRecords = paymentRecords(),
        });
    });
}

std::shared_ptr<IBRKUserInfoService> CommonDIContext::brkUserInfoService()
{
    return builtOnce(m_brkUserInfoService,
                     [this] { return std::make_shared<BRKUserInfoService>(brkNetworkingService()); });
}

std::shared_ptr<IApplePayService> CommonDIContext::applePayService()
{
    return builtOnce(m_applePayService, [this] { return std::make_shared<ApplePayService>(configStorage()); });
}

std::shared_ptr<IOrderBusinessService> CommonDIContext::orderBusinessService()
{
    return builtOnce(m_orderBusinessService,
                     [this] { return std::make_shared<OrderBusinessService>(applePayService()); });
}

std::shared_ptr<IPaymentService> CommonDIContext::paymentService()
{
    // Takes the demo flow beside the order service, and the acquiring decorator takes the same
    // demo object, so one picked outcome is visible to both.
    return builtOnce(m_paymentService,
                     [this] { return std::make_shared<PaymentService>(brkOrderService(), demoFlowService()); });
}

std::shared_ptr<acquiring::IAcquiringAuthChallengeService> CommonDIContext::acquiringAuthChallengeService()
{
    // Goes straight to the pinning service, so it gets the same pins as networkingService()
    // without passing through it.
    return builtOnce(m_acquiringAuthChallengeService,
                     [this] { return std::make_shared<AcquiringAuthChallengeService>(httpPublicKeyPinningService()); });
}

std::shared_ptr<IAcquiringFacade> CommonDIContext::acquiringFacade()
{
    return builtOnce(m_acquiringFacade, [this] {
        // Only the authority of each URL, its host and any port, is passed on. A scheme or path
        // written in these settings does not reach the environment.
        const auto environment = acquiring::AcquiringSdkEnvironment::prod(
            m_settings.acquiring.baseUrl.authority(), m_settings.acquiring.configBaseUrl.authority());
        // Without 3-D Secure settings the folder is the one that a default-constructed
        // ThreeDSecureSettings holds, so the missing option needs no separate branch.
        const QString certificatesFolder = m_settings.threeDSecure.value_or(ThreeDSecureSettings()).certificatesFolder;
        return std::make_shared<AcquiringFacade>(environment, acquiringAuthChallengeService(), certificatesFolder,
                                                 m_settings.requestTimeout);
    });
}

std::shared_ptr<IAcquiringFacade> CommonDIContext::acquiringFacadeDecorator()
{
    return builtOnce(m_acquiringFacadeDecorator, [this] {
        // Has the same interface type as acquiringFacade(), so the compiler will not notice if one
        // is used for the other. Code that must respect the demo has to ask for this one.
        return std::make_shared<AcquiringFacadeDemoDecorator>(acquiringFacade(), demoFlowService());
    });
}

std::shared_ptr<PaymentRecords> CommonDIContext::paymentRecords()
{
    // The slot only remembers the pointer that PaymentRecords::standard() gave. The order service
    // and the unfinished payment check therefore work on the same records.
    return builtOnce(m_paymentRecords, [] { return PaymentRecords::standard(); });
}

std::shared_ptr<UnfinishedPaymentCheck> CommonDIContext::unfinishedPaymentCheck()
{
    return builtOnce(m_unfinishedPaymentCheck, [this] {
        // Goes through the decorator, so the check follows the demo as the payment screens do. The
        // challenge life is computed from the same request timeout that the facade gets, and the
        // two change together.
        return std::make_shared<UnfinishedPaymentCheck>(paymentRecords(), acquiringFacadeDecorator(), paymentService(),
                                                        acquiring::challengeLife(m_settings.requestTimeout));
    });
}

std::shared_ptr<RefusedOrders> CommonDIContext::refusedOrders()
{
    return builtOnce(m_refusedOrders, [] { return RefusedOrders::shared(); });
}

std::shared_ptr<IBRKScoringFacade> CommonDIContext::makeScoringFacade()
{
    // Skips builtOnce on purpose of ownership: the context keeps no pointer, so the caller's
    // release can end the facade. What it depends on still comes from the slots and is shared by
    // every facade made here.
    return std::make_shared<BRKScoringFacade>(BRKScoringFacade::Dependencies{
        .partnerId = partnerPaymentConfig().partner.id,
        .orderService = brkOrderService(),
        .loggingService = loggingService(),
        .analyticsService = analyticsService(),
    });
}

} // namespace parvelo
