#pragma once

#include "platform/core/ResourceBundle.h"
#include "tds/configuration/CertAlgorithm.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// The DER files of one directory server, used when the host installs no certificate producer.
struct DevInfoCert {
    QString certFilename{};
    QString rootCACertFilename{};
    QString directoryServerIDAkaRID{};
    CertAlgorithm certAlgorithm = CertAlgorithm::RSA;
    /// Without one, the files are looked for beside the application's executable.
    std::optional<ResourceBundle> bundle{};
};

} // namespace parvelo::tds
