#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/Certificate.h"
#include "tds/configuration/DevInfoCert.h"
#include "tds/configuration/TransactionCerts.h"

#include <variant>

namespace parvelo::tds {

/// A directory server's two certificates, read on demand from the configured files or from the host's bytes.
class DirectoryServerCerts {
public:
    DirectoryServerCerts(DevInfoCert files);
    DirectoryServerCerts(TransactionCerts provided);

    [[nodiscard]] Result<crypto::Certificate> encryptionCertificate() const;
    [[nodiscard]] Result<crypto::Certificate> rootCertificate() const;
    [[nodiscard]] CertAlgorithm algorithm() const;
    [[nodiscard]] std::optional<QString> directoryServerID() const;

private:
    std::variant<DevInfoCert, TransactionCerts> m_source;
};

} // namespace parvelo::tds
