#pragma once

#include "platform/core/Result.h"
#include "tds/configuration/TransactionCerts.h"

namespace parvelo::tds {

/// The host's source of certificates, asked once for every transaction.
class TransactionCertsProducerProtocol {
public:
    virtual ~TransactionCertsProducerProtocol() = default;

    /// A failure is passed on unchanged to the caller of `createTransaction`.
    [[nodiscard]] virtual Result<TransactionCerts> getCerts(const QString& directoryServerID) = 0;
};

} // namespace parvelo::tds
