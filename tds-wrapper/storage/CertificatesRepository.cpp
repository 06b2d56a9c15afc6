/*
 * Merges shipped and downloaded certificates into one view in which a download wins. Saving also
 * records the fingerprint shipped at that moment, and reconciling compares this record with what
 * is shipped now to find the downloads that have been overtaken. Downloads and records live in
 * separate dictionaries, so the order of writes to the two matters.
 */
#include "tds-wrapper/storage/CertificatesRepository.h"

#include <algorithm>
#include <utility>

namespace parvelo::tds_wrapper {

CertificatesRepository::CertificatesRepository(BundledCertificatesRepository bundledRepository,
                                               const UserDefaultsProvider& provider)
    : m_bundledRepository(std::move(bundledRepository))
    , m_remoteRepository(provider)
    , m_replacementsRepository(provider)
{
}

std::vector<Certificate> CertificatesRepository::fetchCertificates() const
{
    std::vector<Certificate> certificates = m_remoteRepository.fetchCertificates();
    for (Certificate& bundled : m_bundledRepository.fetchCertificates()) {
        // Shipped certificates fill only the gaps, which keeps the result to one certificate per
        // target.
        if (std::ranges::find(certificates, bundled.target, &Certificate::target) == certificates.end())
            certificates.push_back(std::move(bundled));
    }
    return certificates;
}

std::optional<Certificate> CertificatesRepository::fetchCertificate(const CertificateTarget& target) const
{
    if (auto downloaded = m_remoteRepository.fetchCertificate(target))
        return downloaded;
    return m_bundledRepository.fetchCertificate(target);
}

void CertificatesRepository::saveCertificates(const std::vector<Certificate>& certificates) const
{
    std::vector<FingerprintReplacement> replacements;
    for (const Certificate& certificate : certificates)
        replacements.push_back({certificate.target, bundledFingerprint(certificate.target)});

    // The records go first, so that no download is ever stored without one.
    m_replacementsRepository.saveReplacements(replacements);
    m_remoteRepository.saveCertificates(certificates);
}

void CertificatesRepository::reconcileReplacements() const
{
    std::vector<CertificateTarget> outdated;
    for (const auto& [target, replaced] : m_replacementsRepository.fetchReplacements()) {
        const auto shipped = bundledFingerprint(target);
        // A record of "A" with "B" shipped now is outdated, and so is a record of none with "B"
        // shipped now. If nothing is shipped or its file cannot be read, the download stays.
        if (shipped && shipped != replaced)
            outdated.push_back(target);
    }
    // Downloads go before their records: if the run ends in between, the record left behind marks
    // the target as outdated again next time. The other way round, a download could remain that no
    // record would ever lead to.
    m_remoteRepository.removeCertificates(outdated);
    m_replacementsRepository.removeReplacements(outdated);
}

// Reads the certificate file too, so a listed certificate with an unreadable file counts as not
// shipped.
std::optional<QString> CertificatesRepository::bundledFingerprint(const CertificateTarget& target) const
{
    const auto certificate = m_bundledRepository.fetchCertificate(target);
    return certificate ? std::optional(certificate->sha256Fingerprint) : std::nullopt;
}

} // namespace parvelo::tds_wrapper
