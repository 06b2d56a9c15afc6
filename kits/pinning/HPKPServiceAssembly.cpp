/*
 * Wires the pinning service together from a configuration, choosing between the caller's own
 * storage and certificate provider and the default ones. The storage is needed to make the
 * service, yet has to report refused lists to it, so the two are joined through a shared slot that
 * is filled once the service exists.
 */
#include "kits/pinning/HPKPServiceAssembly.h"

#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"
#include "kits/pinning/trust/Base64CertificateEncoder.h"
#include "kits/pinning/trust/LocalCertificateProvider.h"
#include "kits/pinning/trust/SecTrustListValidator.h"
#include "kits/pinning/trust/SecTrustValidator.h"
#include "kits/pinning/warden/PinWardenCertificateChainValidator.h"
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"
#include "platform/core/Guarded.h"

namespace parvelo::pinning {

namespace {

constexpr char interactiveQueueLabel[] = "com.brenmar.hpkpPinning.InteractiveSyncQueue";

/// The service, once it is made, for the storage that it reads and that reports to its delegate.
using ServiceSlot = Guarded<std::weak_ptr<HTTPPublicKeyPinningService>>;

// The returned storage holds the slot through its report callback, and the slot holds the service
// weakly. A strong pointer there would close a ring from service to storage to slot and back, and
// none of them would ever be freed.
std::shared_ptr<IHostsAndPinsStorage> makeStorage(const HPKPServiceConfiguration& configuration,
                                                  const std::shared_ptr<ServiceSlot>& service)
{
    // With a custom storage the slot goes unused: this function gives it no callback for refused
    // lists.
    if (configuration.customHostsAndPinsStorage) {
        return configuration.customHostsAndPinsStorage;
    }
    const auto report = [service](const RefusedHostsAndPins& refusal) {
        // A refusal reported before the slot is filled, or after the service is gone, is dropped.
        if (const auto reader = service->get().lock()) {
            reader->reportRefusedList(refusal);
        }
    };
    return std::make_shared<HostsAndPinsDefaultsStorage>(
        store::UserDefaults::standard(), configuration.cachedHostsAndPinsDefaultsKey,
        configuration.resources.fallbackListPath, configuration.hostsAndPinsRules, report);
}

std::shared_ptr<ILocalCertificateProvider> makeServiceRootProvider(const HPKPServiceConfiguration& configuration)
{
    if (configuration.customLocalCertificateProvider) {
        return configuration.customLocalCertificateProvider;
    }
    return std::make_shared<LocalCertificateProvider>(configuration.resources.serviceRootCertificate);
}

// Makes one provider for each certificate text, in the order of the list; an empty list gives no
// providers.
SecTrustListValidator::Providers makeTrustedRootProviders(const HPKPResources& resources)
{
    SecTrustListValidator::Providers providers;
    for (const QString& pem : resources.trustedRootCertificates) {
        providers.push_back(std::make_shared<LocalCertificateProvider>(pem));
    }
    return providers;
}

} // namespace

std::shared_ptr<HTTPPublicKeyPinningService> HPKPServiceAssembly::build(const HPKPServiceConfiguration& configuration)
{
    // Both trust validators share this one encoder.
    const auto encoder = std::make_shared<Base64CertificateEncoder>();
    const auto trustedRoots = makeTrustedRootProviders(configuration.resources);
    const auto configurationFactory = std::make_shared<PinWardenConfigurationFactory>();
    const auto slot = std::make_shared<ServiceSlot>();
    auto service = std::make_shared<HTTPPublicKeyPinningService>(HTTPPublicKeyPinningService::Dependencies{
        .hostsAndPinsStorage = makeStorage(configuration, slot),
        .secTrustValidator = std::make_shared<SecTrustValidator>(encoder, makeServiceRootProvider(configuration)),
        .secTrustListValidator = std::make_shared<SecTrustListValidator>(encoder, trustedRoots),
        .isEnabledSecTrustListValidator = configuration.isEnabledSecTrustListValidator,
        .certificateChainValidator = std::make_shared<PinWardenCertificateChainValidator>(configurationFactory),
        .hostAndPinsUrl = configuration.hostAndPinsURL,
        .untrustedConnectionPolicy = configuration.untrustedConnectionPolicy,
        .interactiveSyncQueue = DispatchQueue::serial(interactiveQueueLabel),
        .parameters = configuration.appParameters,
        .hostsAndPinsRules = configuration.hostsAndPinsRules,
    });
    // Must follow the construction above, since there is no service to point to earlier. The slot
    // does not keep the service alive; the caller's pointer does.
    slot->set(service);
    return service;
}

} // namespace parvelo::pinning
