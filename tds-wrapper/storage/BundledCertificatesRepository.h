#pragma once

#include "tds-wrapper/storage/BundleDataProvider.h"
#include "tds-wrapper/storage/CertificateFilePayload.h"
#include "tds-wrapper/storage/ICertificatesFetchable.h"

namespace parvelo::tds_wrapper {

/// The certificates that the deployment ships in a folder. The payload file that lists them is read once, the
/// certificate files at every fetch.
class BundledCertificatesRepository final : public ICertificatesFetchable {
public:
    /// Without a folder there are no certificates.
    BundledCertificatesRepository(QString folder, const QString& payloadsFileName);

    [[nodiscard]] std::vector<Certificate> fetchCertificates() const override;
    [[nodiscard]] std::optional<Certificate> fetchCertificate(const CertificateTarget& target) const override;

private:
    BundleDataProvider m_dataProvider;
    CertificateFilesMap m_files;
};

} // namespace parvelo::tds_wrapper
