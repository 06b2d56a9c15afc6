#pragma once

#include <QByteArray>
#include <QString>

namespace parvelo::pinning {

/// Writes a certificate as the text that an `ILocalCertificateProvider` would supply for it.
class ICertificateEncoder {
public:
    virtual ~ICertificateEncoder() = default;

    [[nodiscard]] virtual QString encode(const QByteArray& der) const = 0;
};

} // namespace parvelo::pinning
