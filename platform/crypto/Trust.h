#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/Certificate.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace parvelo::crypto {

enum class TrustError {
    noCertificates = 1,
    unknownRoot,
    expired,
    notYetValid,
    hostMismatch,
    invalidChain,
};

[[nodiscard]] ErrorInfo errorInfo(TrustError error);

/// The certificates in which a verified path may end. A given anchor need not be self-signed.
struct TrustAnchors {
    std::vector<Certificate> certificates;
    bool includesSystemRoots = false;

    /// The system's roots, which `SSL_CERT_FILE` and `SSL_CERT_DIR` redirect.
    [[nodiscard]] static TrustAnchors system();
    [[nodiscard]] static TrustAnchors only(std::vector<Certificate> certificates);
    [[nodiscard]] static TrustAnchors systemAnd(std::vector<Certificate> certificates);
};

/// A chain as a peer presented it, with what it is claimed for. Evaluating it changes nothing, so one check never
/// affects the next.
class Trust {
public:
    /// A TLS server's chain: the leaf must also be a server certificate for the host name or address.
    [[nodiscard]] static Trust forServer(CertificateChain presented, QString host);

    /// The chain of a key that signs content, such as a JWS's "x5c": the leaf must be an end entity, not an authority
    /// (by its basic constraints, even where its key usage leaves out certificate signing), whose key usage, where it
    /// has one, allows digital signatures, and whose extended key usage, where it has one, allows any purpose. No host
    /// is checked.
    [[nodiscard]] static Trust forSigner(CertificateChain presented);

    /// As presented, and so unverified: a peer can append any certificate, and servers leave the root out.
    [[nodiscard]] const CertificateChain& certificates() const { return m_presented; }

    /// Checks signatures, constraints (authorities' basic constraints, key usage and path lengths), dates, strength (no
    /// RSA key under 2048 bits, no SHA-1 signature) and what the leaf is claimed for. Gives the verified path, from the
    /// leaf to the anchor. Certificates are dated by their issuers' calendar, so the default is the system's time.
    [[nodiscard]] Result<CertificateChain, TrustError>
    evaluate(const TrustAnchors& anchors = TrustAnchors::system(),
             const QDateTime& at = QDateTime::currentDateTimeUtc()) const;

private:
    enum class Purpose { server, signer };

    Trust(CertificateChain presented, Purpose purpose, QString host);

    CertificateChain m_presented;
    Purpose m_purpose;
    /// A server's name or address.
    QString m_host;
};

} // namespace parvelo::crypto
