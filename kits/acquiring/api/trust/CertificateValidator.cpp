/*
 * Builds the trust anchors once, at construction, and evaluates each server against them.
 */
#include "kits/acquiring/api/trust/CertificateValidator.h"

#include "platform/crypto/Certificate.h"

namespace parvelo::acquiring {

// The line break between texts keeps one certificate's end line apart from the next one's begin
// line.
CertificateValidator::CertificateValidator(const QStringList& trustedCertificates)
    : m_anchors(
        crypto::TrustAnchors::systemAnd(crypto::Certificate::allFromPem(trustedCertificates.join(u'\n').toUtf8())))
{
}

bool CertificateValidator::isValid(const crypto::Trust& serverTrust) const
{
    return serverTrust.evaluate(m_anchors).has_value();
}

} // namespace parvelo::acquiring
