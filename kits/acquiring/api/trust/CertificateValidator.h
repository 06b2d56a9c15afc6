#pragma once

#include "platform/crypto/Trust.h"

#include <QStringList>

namespace parvelo::acquiring {

/// Checks a server against the system's roots and the deployment's own root and intermediate certificates.
class CertificateValidator {
public:
    /// From PEM texts, which the core has checked. What is not a certificate is skipped.
    explicit CertificateValidator(const QStringList& trustedCertificates);

    [[nodiscard]] bool isValid(const crypto::Trust& serverTrust) const;

private:
    crypto::TrustAnchors m_anchors;
};

} // namespace parvelo::acquiring
