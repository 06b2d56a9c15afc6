#pragma once

#include "kits/pinning/SSLInfoDatasource.h"
#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "platform/net/trust/ChallengeHandler.h"

#include <memory>

namespace parvelo::pinning {

class IHTTPPublicKeyPinningService;

class HTTPPublicKeyPinningServiceDelegate {
public:
    virtual ~HTTPPublicKeyPinningServiceDelegate() = default;

    virtual void didChangeHostsAndPinsListState(IHTTPPublicKeyPinningService& service,
                                                SSLHostsAndPinsListState state) = 0;

    /// The first host has been found corrupted, or the last one has recovered.
    virtual void didChangeCertificateChainState(IHTTPPublicKeyPinningService& service,
                                                const SSLCertificateChainCorruptedState& state) = 0;

    /// A list was read and not put into force, at each such read: an answer of the pins service that is no usable
    /// list, or a stored copy or fallback file that is not. On the reading thread.
    virtual void didRefuseHostsAndPinsList(IHTTPPublicKeyPinningService& /*service*/,
                                           const RefusedHostsAndPins& /*refusal*/)
    {
    }

    /// A list's pins for a host are of none of the keys that its server showed: the list in force, as the server is
    /// refused, or the fallback file while another list is in force. On the checking thread.
    virtual void didFindUnfitHostsAndPins(IHTTPPublicKeyPinningService& /*service*/, const UnfitHostsAndPins& /*unfit*/)
    {
    }
};

/// Answers every server-trust challenge of the SDK; HTTP sessions call `handleChallenge`.
class IHTTPPublicKeyPinningService : public SSLInfoDatasource, public net::ChallengeHandler {
public:
    /// As `handleChallenge`, but the pins service's own host is checked like any other.
    virtual void handleWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) = 0;

    [[nodiscard]] virtual std::shared_ptr<HTTPPublicKeyPinningServiceDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<HTTPPublicKeyPinningServiceDelegate> delegate) = 0;
};

} // namespace parvelo::pinning
