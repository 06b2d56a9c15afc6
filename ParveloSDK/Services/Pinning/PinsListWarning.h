#pragma once

#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "kits/pinning/IHTTPPublicKeyPinningService.h"
#include "platform/core/Guarded.h"

#include <QString>

#include <atomic>
#include <set>
#include <utility>

namespace parvelo {

/// Tells the application's developer, under "parvelo.sdk", why a purchase's pinning has no downloaded list, or does not
/// use a list that it has read, naming the setting or the file to look at and what is wrong with the list. Without a
/// list, servers are checked against the fallback list or the system's roots only, which no customer notices. It also
/// names the list, the host and the pins where a server is refused for its pins, and the fallback file where it would
/// refuse a server that the list in force lets through, of which it tells the first. Each problem is told once for
/// each pinning service. Usable from any thread.
class PinsListWarning final : public pinning::HTTPPublicKeyPinningServiceDelegate {
public:
    explicit PinsListWarning(PinningSettings settings);

    void didChangeHostsAndPinsListState(pinning::IHTTPPublicKeyPinningService& service,
                                        pinning::SSLHostsAndPinsListState state) override;
    void didChangeCertificateChainState(pinning::IHTTPPublicKeyPinningService& service,
                                        const pinning::SSLCertificateChainCorruptedState& state) override;
    void didRefuseHostsAndPinsList(pinning::IHTTPPublicKeyPinningService& service,
                                   const pinning::RefusedHostsAndPins& refusal) override;
    void didFindUnfitHostsAndPins(pinning::IHTTPPublicKeyPinningService& service,
                                  const pinning::UnfitHostsAndPins& unfit) override;

private:
    void tellOnce(const QString& line);

    const PinningSettings m_settings;
    Guarded<std::set<QString>> m_told;
    /// The problems told of the downloaded list or of its kept copy, which are told of one of them only.
    Guarded<std::set<QString>> m_toldDownloadProblems;
    /// One line for a wrong fallback file is enough to have it looked at.
    std::atomic<bool> m_hasToldUnfitFallback = false;
};

} // namespace parvelo
