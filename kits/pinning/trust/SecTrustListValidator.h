#pragma once

#include "kits/pinning/trust/ICertificateEncoder.h"
#include "kits/pinning/trust/ILocalCertificateProvider.h"
#include "kits/pinning/trust/ISecTrustValidator.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace parvelo::pinning {

/// Accepts a chain that verifies, dates and host name included, up to one of the providers' roots.
/// A provider without a certificate is skipped.
class SecTrustListValidator : public ISecTrustValidator {
public:
    using Providers = std::vector<std::shared_ptr<ILocalCertificateProvider>>;

    SecTrustListValidator(std::shared_ptr<ICertificateEncoder> certificateEncoder, Providers certificateProviders);

    [[nodiscard]] bool validate(const crypto::Trust& trust) const override;

private:
    [[nodiscard]] QStringList rootTexts() const;

    const std::shared_ptr<ICertificateEncoder> m_certificateEncoder;
    const Providers m_certificateProviders;
};

} // namespace parvelo::pinning
