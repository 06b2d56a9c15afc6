#pragma once

#include "tds-wrapper/CertificateState.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace parvelo::tds_wrapper {

/// Asks for one certificate to be downloaded and used from then on.
struct CertificateUpdatingRequest {
    CertificateType certificateType = CertificateType::dsRootCA;
    QString directoryServerID{};
    CertificateAlgorithm algorithm = CertificateAlgorithm::rsa;
    /// Only reported, never compared with the clock.
    QDateTime notAfterDate{};
    /// The hexadecimal SHA-256 of the certificate's DER bytes or of the whole file; case and ":" do not matter.
    QString sha256Fingerprint{};
    /// Where the PEM file is.
    QUrl url{};

    bool operator==(const CertificateUpdatingRequest&) const = default;
    /// An arbitrary order, so that requests can be the keys of a map.
    bool operator<(const CertificateUpdatingRequest& other) const;

    [[nodiscard]] QString description() const;
};

} // namespace parvelo::tds_wrapper
