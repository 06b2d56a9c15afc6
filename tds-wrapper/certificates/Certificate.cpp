/*
 * Defines the text forms of certificates and their identities. The wire names of the types are the
 * first part of a target's raw value, which serves as a storage key and also decides the order of
 * targets.
 */
#include "tds-wrapper/certificates/Certificate.h"

#include "platform/core/Url.h"

namespace parvelo::tds_wrapper {

namespace {

constexpr auto targetSeparator = "&$*";

} // namespace

WireNames<CertificateType> wireNames(CertificateType)
{
    // These names become part of stored keys, so renaming one would leave certificates saved under
    // the old name unrecognised.
    return {{CertificateType::dsRootCA, "dsRootCA"}, {CertificateType::dsPublicKey, "dsPublicKey"}};
}

WireNames<CertificateAlgorithm> wireNames(CertificateAlgorithm)
{
    return {{CertificateAlgorithm::rsa, "rsa"}, {CertificateAlgorithm::ec, "ec"}};
}

QString CertificateTarget::rawValue() const
{
    return wireName(type) + targetSeparator + directoryServerID;
}

std::optional<CertificateTarget> CertificateTarget::fromRawValue(const QString& rawValue)
{
    // The first separator ends the type, and what follows belongs to the server's ID, further
    // separators included: "dsRootCA&$*A1" gives dsRootCA and "A1". An unknown type gives nothing.
    const auto type = fromWireName<CertificateType>(rawValue.section(targetSeparator, 0, 0));
    if (!type)
        return std::nullopt;
    return CertificateTarget{*type,
                             rawValue.contains(targetSeparator) ? rawValue.section(targetSeparator, 1) : rawValue};
}

QString CertificateTarget::description() const
{
    return QString("type: %1, directoryServerID: %2").arg(wireName(type), directoryServerID);
}

CertificateState Certificate::state() const
{
    // Filled by position, so the order must match the fields of CertificateState. The PEM bytes
    // are left out.
    return {target.type, target.directoryServerID, algorithm, source, notAfterDate, sha256Fingerprint};
}

QString Certificate::description() const
{
    const QString origin = source.url ? QString("remote(url: %1)").arg(absoluteString(*source.url)) : "bundle";
    return QString("%1, sha256Fingerprint: %2, algorithm: %3, source: %4")
        .arg(target.description(), sha256Fingerprint, wireName(algorithm), origin);
}

} // namespace parvelo::tds_wrapper
