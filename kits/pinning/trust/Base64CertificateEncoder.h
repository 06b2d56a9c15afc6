#pragma once

#include "kits/pinning/trust/ICertificateEncoder.h"

namespace parvelo::pinning {

/// Writes PEM.
class Base64CertificateEncoder final : public ICertificateEncoder {
public:
    [[nodiscard]] QString encode(const QByteArray& der) const override;

    /// What stands between the begin and the end line: Base64 in lines of 64 characters.
    [[nodiscard]] static QString encodeBody(const QByteArray& der);
};

} // namespace parvelo::pinning
