/*
 * Turns a handler's answer into the fate of the connection: a refusal fails at once, a credential
 * for the very chain presented passes without further checks, and everything else rests on the
 * trust's own evaluation, whose error becomes a transport code and a description for the logs.
 */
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
    // A host mismatch, an empty chain and an invalid one share this code; only describe tells the
    // mismatch apart.
    default: return TransportErrorCode::serverCertificateUntrusted;
    }
}

/// For the logs and the console: the transport error's code alone leaves a developer guessing.
QString describe(crypto::TrustError error)
{
    switch (error) {
    case crypto::TrustError::unknownRoot: return QStringLiteral("The server's certificate leads to no trusted root.");
    case crypto::TrustError::expired: return QStringLiteral("The server's certificate has expired.");
    case crypto::TrustError::notYetValid: return QStringLiteral("The server's certificate is not valid yet.");
    case crypto::TrustError::hostMismatch: return QStringLiteral("The server's certificate is for another host.");
    case crypto::TrustError::noCertificates:
    case crypto::TrustError::invalidChain: break;
    }
    return QStringLiteral("The server's certificate chain is not valid.");
}

} // namespace

Result<void> resolveChallenge(const crypto::Trust& serverTrust, ChallengeDisposition disposition,
                              const std::optional<Credential>& credential)
{
    if (disposition == ChallengeDisposition::cancelAuthenticationChallenge)
        return std::unexpected(
            TransportError{TransportErrorCode::cancelled, QStringLiteral("The server's certificate was refused.")});

    // Compares the certificates, so a credential made for another chain is not accepted. It is no
    // failure either: the decision falls to evaluate below, as it does for useCredential without a
    // credential.
    const bool isVouchedFor = credential && credential->trust.certificates() == serverTrust.certificates();
    if (disposition == ChallengeDisposition::useCredential && isVouchedFor)
        return {};

    if (const auto path = serverTrust.evaluate(); !path)
        return std::unexpected(TransportError{transportCode(path.error()), describe(path.error())});
    return {};
}

} // namespace parvelo::net
