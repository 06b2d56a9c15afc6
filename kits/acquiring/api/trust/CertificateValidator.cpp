#include "kits/acquiring/api/trust/CertificateValidator.h"

#include "platform/core/ResourceBundle.h"

#include <QByteArray>

#include <array>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr std::array certificateFiles{"RussianTrustedRootCA.der", "RussianTrustedSubCA.der"};

std::vector<crypto::Certificate> bundledCertificates()
{
    const ResourceBundle bundle("BrenmarAcquiringCore");
    std::vector<crypto::Certificate> certificates;
    for (const char* file : certificateFiles) {
        if (const auto certificate = crypto::Certificate::fromDer(bundle.data(file).value_or(QByteArray()))) {
            certificates.push_back(*certificate);
        }
    }
    return certificates;
}

} // namespace

CertificateValidator::CertificateValidator(std::vector<crypto::Certificate> certificates)
    : m_anchors(crypto::TrustAnchors::systemAnd(std::move(certificates)))
{
}

const CertificateValidator& CertificateValidator::shared()
{
    static const CertificateValidator validator(bundledCertificates());
    return validator;
}

bool CertificateValidator::isValid(const crypto::Trust& serverTrust) const
{
    return serverTrust.evaluate(m_anchors).has_value();
}

} // namespace parvelo::acquiring
