#pragma once

#include "tds-wrapper/storage/ICertificatesFetchable.h"
#include "tds-wrapper/storage/UserDefaultsProvider.h"

namespace parvelo::tds_wrapper {

/// Keeps the downloaded certificates between runs.
class RemoteCertificatesRepository final : public ICertificatesFetchable {
public:
    explicit RemoteCertificatesRepository(UserDefaultsProvider provider);

    [[nodiscard]] std::vector<Certificate> fetchCertificates() const override;
    [[nodiscard]] std::optional<Certificate> fetchCertificate(const CertificateTarget& target) const override;

    /// Certificates that are not downloads are passed over.
    void saveCertificates(const std::vector<Certificate>& certificates) const;
    void removeCertificates(const std::vector<CertificateTarget>& targets) const;

private:
    UserDefaultsProvider m_provider;
};

} // namespace parvelo::tds_wrapper
