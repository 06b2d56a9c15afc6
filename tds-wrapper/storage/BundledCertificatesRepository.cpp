#include "tds-wrapper/storage/BundledCertificatesRepository.h"

#include "platform/store/Files.h"

#include <ranges>
#include <utility>

namespace parvelo::tds_wrapper {

BundledCertificatesRepository::BundledCertificatesRepository(QString folder, const QString& payloadsFileName)
    : m_folder(std::move(folder))
    , m_files(decodeCertificateFilesMap(data(payloadsFileName, "json").value_or(QByteArray())))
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
    const auto pem = data(file.filename, file.fileExtension);
    if (!pem)
        return std::nullopt;
    return Certificate{target, CertificateSource::bundle(), file.algorithm, file.sha256Fingerprint, file.notAfterDate,
                       *pem};
}

std::optional<QByteArray> BundledCertificatesRepository::data(const QString& name, const QString& extension) const
{
    if (m_folder.isEmpty())
        return std::nullopt;
    const QString fileName = extension.isEmpty() ? name : name + '.' + extension;
    return toOptional(store::readFile(m_folder + '/' + fileName));
}

} // namespace parvelo::tds_wrapper
