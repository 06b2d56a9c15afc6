#pragma once

#include "platform/core/WireName.h"
#include "tds-wrapper/CertificateState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace parvelo::tds_wrapper {

WireNames<CertificateType> wireNames(CertificateType);
WireNames<CertificateAlgorithm> wireNames(CertificateAlgorithm);

/// The identity of a certificate.
struct CertificateTarget {
    CertificateType type;
    QString directoryServerID;

    /// The key under which the stores keep what belongs to the target.
    [[nodiscard]] QString rawValue() const;
    [[nodiscard]] static std::optional<CertificateTarget> fromRawValue(const QString& rawValue);

    [[nodiscard]] QString description() const;

    bool operator==(const CertificateTarget&) const = default;
    bool operator<(const CertificateTarget& other) const { return rawValue() < other.rawValue(); }
};

struct Certificate {
    CertificateTarget target;
    CertificateSource source;
    CertificateAlgorithm algorithm;
    QString sha256Fingerprint;
    QDateTime notAfterDate;
    /// The PEM file, byte for byte.
    QByteArray data;

    [[nodiscard]] CertificateState state() const;
    [[nodiscard]] QString description() const;
};

} // namespace parvelo::tds_wrapper
