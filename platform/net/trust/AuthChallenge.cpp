#include "platform/net/trust/AuthChallenge.h"

#include "platform/core/TransportError.h"

namespace parvelo::net {

namespace {

TransportErrorCode transportCode(crypto::TrustError error)
{
    switch (error) {
    case crypto::TrustError::expired: return TransportErrorCode::serverCertificateHasBadDate;
    case crypto::TrustError::notYetValid: return TransportErrorCode::serverCertificateNotYetValid;
    case crypto::TrustError::unknownRoot: return TransportErrorCode::serverCertificateHasUnknownRoot;
    default: return TransportErrorCode::serverCertificateUntrusted;
    }
}

} // namespace

Result<void> resolveChallenge(const crypto::Trust& serverTrust, ChallengeDisposition disposition,
                              const std::optional<Credential>& credential)
{
    if (disposition == ChallengeDisposition::cancelAuthenticationChallenge)
        return std::unexpected(TransportError{TransportErrorCode::cancelled});

    const bool isVouchedFor = credential && credential->trust.certificates() == serverTrust.certificates();
    if (disposition == ChallengeDisposition::useCredential && isVouchedFor)
        return {};

    if (const auto path = serverTrust.evaluate(); !path)
        return std::unexpected(TransportError{transportCode(path.error())});
    return {};
}

} // namespace parvelo::net
