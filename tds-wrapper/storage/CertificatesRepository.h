#pragma once

#include "tds-wrapper/storage/BundledCertificatesRepository.h"
#include "tds-wrapper/storage/FingerprintReplacementsRepository.h"
#include "tds-wrapper/storage/RemoteCertificatesRepository.h"

namespace parvelo::tds_wrapper {

/// Every certificate of the wrapper. A download hides the shipped certificate of its target.
class CertificatesRepository final : public ICertificatesFetchable {
public:
    CertificatesRepository(BundledCertificatesRepository bundledRepository, const UserDefaultsProvider& provider);

    /// The downloads come first.
    [[nodiscard]] std::vector<Certificate> fetchCertificates() const override;
    [[nodiscard]] std::optional<Certificate> fetchCertificate(const CertificateTarget& target) const override;

    /// Stores downloads, each with a record of the shipped certificate that it replaces.
    void saveCertificates(const std::vector<Certificate>& certificates) const;

    /// Drops the downloads for whose targets the deployment has shipped another certificate since.
    void reconcileReplacements() const;

private:
    [[nodiscard]] std::optional<QString> bundledFingerprint(const CertificateTarget& target) const;

    BundledCertificatesRepository m_bundledRepository;
    RemoteCertificatesRepository m_remoteRepository;
    FingerprintReplacementsRepository m_replacementsRepository;
};

} // namespace parvelo::tds_wrapper
