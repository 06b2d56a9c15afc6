/*
 * Declares the container through which a purchase reaches its services, mostly as interfaces, with
 * the concrete classes left to the source file. Its state has two parts: const members that the
 * constructor fills and const getters read, and pointers that start empty and are filled by the
 * non-const accessors. Service types are only forward-declared, so including this header brings in
 * the configuration and settings models but no service. Both models are fixed at construction, so
 * a service built late gets the same values as one built first.
 */
#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Model/ParveloSettings.h"

#include <memory>

namespace parvelo {

namespace acquiring {
// A shared_ptr may point to an incomplete type, so a declaration is enough to pass these pointers
// around. Code that calls a method on one must include the service's own header.
class IAcquiringAuthChallengeService;
}
namespace pinning {
class IHTTPPublicKeyPinningService;
}

class AnalyticsImplementationService;
class ConfigStorage;
class GlobalEventsBus;
class IAcquiringFacade;
class IApplePayService;
class IBRKAuthService;
class IBRKNetworkingService;
class IBRKOrderIdHolder;
// Named only for a private slot: callers get the pinning service, not the assembly that makes it.
class IParveloSSLPinningServiceAssembly;
class IBRKOrderService;
class IBRKScoringFacade;
class IBRKUserInfoService;
class IConfigNetworkingService;
class IConfigService;
class ICustomerIdStorage;
class IDemoFlowService;
class IDeviceIDService;
class IImageResolverFactory;
class IJuicyScoreService;
class ILoggingService;
class INetworkingService;
class IOrderBusinessService;
class IPaymentService;
class PaymentRecords;
class RefusedOrders;
class UnfinishedPaymentCheck;
class IReliabilityConfigurationService;
class IRemoteImageService;
class ISDKVersionService;
class ISSOAuthService;
class ISSOCredentialStorage;
class ISSOFingerprintService;
class ISSONetworkingService;
class ISessionManager;
class ParveloGeneratedAnalyticsService;
class ScoringDraft;
class PendingPaymentNote;
class ShownErrorCode;

/// The services of one purchase. Its coordinators and presenters share it as `di`; no service holds it.
///
/// An accessor builds its service on first use and gives the same one from then on. Main thread only.
class CommonDIContext {
public:
    // Does no more than store the values and make the objects that need no other service. The rest
    // waits for its accessor, so creating a context is cheap in services.
    CommonDIContext(ParveloPaymentConfiguration partnerPaymentConfig, ParveloSettings settings);
    // A copy would share the services built so far and then build its own for the rest, leaving
    // one purchase with two sessions or two order id holders.
    CommonDIContext(const CommonDIContext&) = delete;
    CommonDIContext& operator=(const CommonDIContext&) = delete;

    // The reference is to an object that the context owns jointly. Do not keep it beyond the life
    // of the context.
    [[nodiscard]] const ParveloPaymentConfiguration& partnerPaymentConfig() const { return *m_partnerPaymentConfig; }
    // Refers to a member, so it is valid only while the context lives.
    [[nodiscard]] const ParveloSettings& settings() const { return m_settings; }

    // This getter and the other const ones return what the constructor made, so they build nothing
    // and their order does not matter.
    [[nodiscard]] std::shared_ptr<ISDKVersionService> sdkVersionService() const { return m_sdkVersionService; }
    [[nodiscard]] std::shared_ptr<GlobalEventsBus> globalEventBus() const { return m_globalEventBus; }
    [[nodiscard]] std::shared_ptr<IDeviceIDService> deviceIdService() const { return m_deviceIdService; }
    /// The error screens note their code in it.
    [[nodiscard]] std::shared_ptr<ShownErrorCode> shownErrorCode() const { return m_shownErrorCode; }
    /// The sheets that leave the order waiting for a payment note it in it.
    [[nodiscard]] std::shared_ptr<PendingPaymentNote> pendingPaymentNote() const { return m_pendingPaymentNote; }
    /// The personal-data form keeps in it what was typed and not sent.
    [[nodiscard]] std::shared_ptr<ScoringDraft> scoringDraft() const { return m_scoringDraft; }
    // Not const, like the accessors below, because the first call writes to a slot. A const
    // reference to the context cannot reach them.
    [[nodiscard]] std::shared_ptr<IDemoFlowService> demoFlowService();
    // One holder for the log, the analytics and the order service, which is how an order id can
    // reach the first two without their knowing the last.
    [[nodiscard]] std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder();

    // Transport
    [[nodiscard]] std::shared_ptr<pinning::IHTTPPublicKeyPinningService> httpPublicKeyPinningService();
    // Pinned through httpPublicKeyPinningService(), which it builds if needed.
    [[nodiscard]] std::shared_ptr<INetworkingService> networkingService();

    // Logs and analytics
    [[nodiscard]] std::shared_ptr<IReliabilityConfigurationService> reliabilityConfigurationService();
    [[nodiscard]] std::shared_ptr<ILoggingService> loggingService();
    // Returned as a concrete class, for callers that need it without the generated layer.
    [[nodiscard]] std::shared_ptr<AnalyticsImplementationService> analyticsImplementationService();
    [[nodiscard]] std::shared_ptr<ParveloGeneratedAnalyticsService> analyticsService();

    // The partner's configuration and images
    [[nodiscard]] std::shared_ptr<IConfigNetworkingService> configNetworkingService();
    [[nodiscard]] std::shared_ptr<ConfigStorage> configStorage();
    // Also builds the storage, the log and the demo flow. Sign-in depends on it, so it must not
    // depend on sign-in.
    [[nodiscard]] std::shared_ptr<IConfigService> configService();
    [[nodiscard]] std::shared_ptr<IRemoteImageService> remoteImageService();
    [[nodiscard]] std::shared_ptr<IImageResolverFactory> imageResolverFactory();

    // Sign-in
    [[nodiscard]] std::shared_ptr<ISSOFingerprintService> ssoFingerprintService();
    [[nodiscard]] std::shared_ptr<ISSONetworkingService> ssoNetworkingService();
    [[nodiscard]] std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage();
    [[nodiscard]] std::shared_ptr<ISSOAuthService> ssoAuthService();
    // Brings up sign-in and, through it, the configuration service.
    [[nodiscard]] std::shared_ptr<ISessionManager> sessionManager();
    [[nodiscard]] std::shared_ptr<ICustomerIdStorage> customerIdStorage();

    // The order backend
    [[nodiscard]] std::shared_ptr<IJuicyScoreService> juicyScoreService();
    // Every service of the order backend should be built on this one, as it carries the session.
    [[nodiscard]] std::shared_ptr<IBRKNetworkingService> brkNetworkingService();
    [[nodiscard]] std::shared_ptr<IBRKAuthService> authService();
    [[nodiscard]] std::shared_ptr<IBRKOrderService> brkOrderService();
    [[nodiscard]] std::shared_ptr<IBRKUserInfoService> brkUserInfoService();

    // Payment
    [[nodiscard]] std::shared_ptr<IApplePayService> applePayService();
    [[nodiscard]] std::shared_ptr<IOrderBusinessService> orderBusinessService();
    [[nodiscard]] std::shared_ptr<IPaymentService> paymentService();
    [[nodiscard]] std::shared_ptr<acquiring::IAcquiringAuthChallengeService> acquiringAuthChallengeService();
    // The undecorated facade, which does not look at the demo flow.
    [[nodiscard]] std::shared_ptr<IAcquiringFacade> acquiringFacade();
    /// The facade that screens pay through: in a demo it takes no money.
    [[nodiscard]] std::shared_ptr<IAcquiringFacade> acquiringFacadeDecorator();

    /// Shared by every purchase of the process.
    [[nodiscard]] std::shared_ptr<PaymentRecords> paymentRecords();
    // Works with the decorated facade and the shared payment records.
    [[nodiscard]] std::shared_ptr<UnfinishedPaymentCheck> unfinishedPaymentCheck();
    /// Shared by every purchase of the process.
    [[nodiscard]] std::shared_ptr<RefusedOrders> refusedOrders();

    /// A new one on every call: it follows a single order, and stops when it is released.
    [[nodiscard]] std::shared_ptr<IBRKScoringFacade> makeScoringFacade();

private:
    // Shared rather than held by value, so the order service can be given the pointer itself.
    const std::shared_ptr<const ParveloPaymentConfiguration> m_partnerPaymentConfig;
    // Const, since services take values from it at different times. If it could change, those
    // built before and after the change would disagree.
    const ParveloSettings m_settings;
    const std::shared_ptr<ISDKVersionService> m_sdkVersionService;
    const std::shared_ptr<GlobalEventsBus> m_globalEventBus;
    const std::shared_ptr<IDeviceIDService> m_deviceIdService;
    const std::shared_ptr<ShownErrorCode> m_shownErrorCode;
    const std::shared_ptr<PendingPaymentNote> m_pendingPaymentNote;
    const std::shared_ptr<ScoringDraft> m_scoringDraft;

    // From here on a null pointer means "not asked for yet". Read these through their accessors,
    // as a member read directly may still be null. They are not const because builtOnce assigns
    // them.
    std::shared_ptr<IDemoFlowService> m_demoFlowService;
    std::shared_ptr<IBRKOrderIdHolder> m_brkOrderIdHolder;
    // Holds the assembly in place of the service it makes, so its life is that of the context or
    // longer.
    std::shared_ptr<IParveloSSLPinningServiceAssembly> m_pinningServiceAssembly;
    std::shared_ptr<INetworkingService> m_networkingService;
    std::shared_ptr<IReliabilityConfigurationService> m_reliabilityConfigurationService;
    std::shared_ptr<ILoggingService> m_loggingService;
    std::shared_ptr<AnalyticsImplementationService> m_analyticsImplementationService;
    std::shared_ptr<ParveloGeneratedAnalyticsService> m_analyticsService;
    std::shared_ptr<IConfigNetworkingService> m_configNetworkingService;
    std::shared_ptr<ConfigStorage> m_configStorage;
    std::shared_ptr<IConfigService> m_configService;
    std::shared_ptr<IRemoteImageService> m_remoteImageService;
    std::shared_ptr<IImageResolverFactory> m_imageResolverFactory;
    std::shared_ptr<ISSOFingerprintService> m_ssoFingerprintService;
    std::shared_ptr<ISSONetworkingService> m_ssoNetworkingService;
    std::shared_ptr<ISSOCredentialStorage> m_ssoCredentialsStorage;
    std::shared_ptr<ISSOAuthService> m_ssoAuthService;
    std::shared_ptr<ISessionManager> m_sessionManager;
    std::shared_ptr<ICustomerIdStorage> m_customerIdStorage;
    std::shared_ptr<IJuicyScoreService> m_juicyScoreService;
    std::shared_ptr<IBRKNetworkingService> m_brkNetworkingService;
    std::shared_ptr<IBRKAuthService> m_authService;
    std::shared_ptr<IBRKOrderService> m_brkOrderService;
    std::shared_ptr<IBRKUserInfoService> m_brkUserInfoService;
    std::shared_ptr<IApplePayService> m_applePayService;
    std::shared_ptr<IOrderBusinessService> m_orderBusinessService;
    std::shared_ptr<IPaymentService> m_paymentService;
    std::shared_ptr<acquiring::IAcquiringAuthChallengeService> m_acquiringAuthChallengeService;
    // Kept apart from the decorated facade below, although the type is the same. Sharing one slot
    // would give whichever was built first to both accessors.
    std::shared_ptr<IAcquiringFacade> m_acquiringFacade;
    std::shared_ptr<IAcquiringFacade> m_acquiringFacadeDecorator;
    // Holds a share of an object that outlives this purchase. Releasing the context drops the
    // share and does not clear the records.
    std::shared_ptr<PaymentRecords> m_paymentRecords;
    std::shared_ptr<UnfinishedPaymentCheck> m_unfinishedPaymentCheck;
    std::shared_ptr<RefusedOrders> m_refusedOrders;
};

} // namespace parvelo
