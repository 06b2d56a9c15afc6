#pragma once

#include "kits/pinning/IHTTPPublicKeyPinningService.h"
#include "platform/core/Guarded.h"

#include <QUrl>

#include <set>

namespace parvelo {

/// Tells the application's developer, under "parvelo.sdk", why a purchase's pinning has no downloaded list, naming the
/// setting to look at. Without the list, servers are checked against the fallback list or the system's roots only,
/// which no customer notices. Each problem is told once for each pinning service. Usable from any thread.
class PinsListWarning final : public pinning::HTTPPublicKeyPinningServiceDelegate {
public:
    explicit PinsListWarning(QUrl pinsUrl);

    void didChangeHostsAndPinsListState(pinning::IHTTPPublicKeyPinningService& service,
                                        pinning::SSLHostsAndPinsListState state) override;
    void didChangeCertificateChainState(pinning::IHTTPPublicKeyPinningService& service,
                                        const pinning::SSLCertificateChainCorruptedState& state) override;

private:
    const QUrl m_pinsUrl;
    Guarded<std::set<pinning::SSLHostsAndPinsListState>> m_told;
};

} // namespace parvelo
