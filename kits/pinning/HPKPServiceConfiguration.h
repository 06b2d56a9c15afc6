#pragma once

#include "kits/pinning/list/IHostsAndPinsStorage.h"
#include "kits/pinning/list/PinsExchange.h"
#include "kits/pinning/policy/SSLUntrustedConnectionPolicy.h"
#include "kits/pinning/trust/ILocalCertificateProvider.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace parvelo::pinning {

/// The certificates and the list that a deployment ships. Each text holds one certificate in PEM.
struct HPKPResources {
    /// What the pins service's own certificate must lead to.
    std::optional<QString> serviceRootCertificate{};
    /// Servers under these roots are accepted without a pin.
    QStringList trustedRootCertificates{};
    /// The list to use until one has been downloaded.
    std::optional<QString> fallbackListPath{};
};

struct HPKPServiceConfiguration {
    QUrl hostAndPinsURL;
    SSLUntrustedConnectionPolicy untrustedConnectionPolicy = untrusted::Break{};
    QString cachedHostsAndPinsDefaultsKey;
    /// Takes the place of the user defaults and the fallback list.
    std::shared_ptr<IHostsAndPinsStorage> customHostsAndPinsStorage{};
    /// Takes the place of `resources.serviceRootCertificate`.
    std::shared_ptr<ILocalCertificateProvider> customLocalCertificateProvider{};
    AppParameters appParameters;
    bool isEnabledSecTrustListValidator = true;
    HPKPResources resources{};
    /// What every list must hold to be put into force: a download, the stored copy and the fallback file alike.
    HostsAndPinsRules hostsAndPinsRules{};
};

} // namespace parvelo::pinning
