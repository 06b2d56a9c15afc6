#pragma once

#include "tds/configuration/CertAlgorithm.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo::tds {

/// A directory server's certificates for one transaction.
struct TransactionCerts {
    /// Its key encrypts the device information.
    QByteArray deviceInfoEncCertDerBytes{};
    /// The only trust anchor of the ACS signed content.
    QByteArray dsRootCADerBytes{};
    CertAlgorithm algorithm = CertAlgorithm::RSA;
    /// Needed with an EC certificate, whose key agreement is bound to it.
    std::optional<QString> directoryServerIDAkaRID{};
};

} // namespace parvelo::tds
