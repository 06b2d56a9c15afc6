/*
 * Builds the verdict that refuses a challenge, with the server's certificates as evidence in
 * Base64, without begin and end lines.
 */
#include "kits/pinning/warden/ChainVerdict.h"

#include "kits/pinning/trust/Base64CertificateEncoder.h"

namespace parvelo::pinning {

ChainVerdict ChainVerdict::corrupted(const net::AuthChallenge& challenge)
{
    QStringList certificateChain;
    // A challenge without server trust is refused just the same, with an empty list.
    if (challenge.serverTrust) {
        for (const crypto::Certificate& certificate : challenge.serverTrust->certificates()) {
            certificateChain.append(Base64CertificateEncoder::encodeBody(certificate.der()));
        }
    }
    return {
        .state = {SSLCertificateChainCorruptedState::Kind::corrupted, certificateChain},
        .answer = {net::ChallengeDisposition::cancelAuthenticationChallenge},
    };
}

} // namespace parvelo::pinning
