#pragma once

#include <QString>

#include <optional>

namespace parvelo::pinning {

/// Supplies one of the deployment's root certificates.
class ILocalCertificateProvider {
public:
    virtual ~ILocalCertificateProvider() = default;

    /// In PEM; none when the deployment lacks it.
    [[nodiscard]] virtual std::optional<QString> rootCertificate() const = 0;
};

} // namespace parvelo::pinning
