/*
 * Joins the list of shipped certificates with the files it names. The list is held in memory from
 * construction on and answers which targets exist, while the data provider supplies each file's
 * bytes on demand. A listed file that cannot be read makes its target absent and leaves the others
 * untouched.
 */
#include "tds-wrapper/storage/BundledCertificatesRepository.h"

#include "tds-wrapper/storage/CertificateFilesMapProvider.h"

#include <ranges>
#include <utility>

namespace parvelo::tds_wrapper {

// The list is read through `m_dataProvider`, as `folder` has been moved from by then; that member
// must therefore stay declared before `m_files`.
BundledCertificatesRepository::BundledCertificatesRepository(QString folder, const QString& payloadsFileName)
    : m_dataProvider{std::move(folder)}
    , m_files(CertificateFilesMapProvider{m_dataProvider, payloadsFileName}.certificateFilesMap())
{
}

std::vector<Certificate> BundledCertificatesRepository::fetchCertificates() const
{
    std::vector<Certificate> certificates;
    for (const CertificateTarget& target : std::views::keys(m_files)) {
        if (auto certificate = fetchCertificate(target))
            certificates.push_back(*std::move(certificate));
    }
    return certificates;
}

std::optional<Certificate> BundledCertificatesRepository::fetchCertificate(const CertificateTarget& target) const
{
    const auto entry = m_files.find(target);
    if (entry == m_files.end())
        return std::nullopt;

    const CertificateFilePayload& file = entry->second;
    const auto pem = m_dataProvider.data(file.filename, file.fileExtension);
    if (!pem)
        return std::nullopt;
    // Algorithm, fingerprint and expiry date are copied from the list, not worked out from the
    // file's bytes.
    return Certificate{target, CertificateSource::bundle(), file.algorithm, file.sha256Fingerprint, file.notAfterDate,
                       *pem};
}

} // namespace parvelo::tds_wrapper
