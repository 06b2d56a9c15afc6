#pragma once

#include "platform/crypto/Certificate.h"
#include "platform/crypto/Trust.h"

#include <vector>

namespace parvelo::acquiring {

/// Checks a server against the system's roots and the kit's own certificates.
class CertificateValidator {
public:
    explicit CertificateValidator(std::vector<crypto::Certificate> certificates);

    /// Over the certificates in the kit's resources, which are read once. Those that are missing or broken are skipped.
    [[nodiscard]] static const CertificateValidator& shared();

    [[nodiscard]] bool isValid(const crypto::Trust& serverTrust) const;

private:
    crypto::TrustAnchors m_anchors;
};

} // namespace parvelo::acquiring
