/*
 * Keeps downloaded certificates as one dictionary in the user defaults, with a serialized
 * `PersistingModel` under each target. Reading rebuilds certificates from target and model, and
 * writing merges into the dictionary, so targets that are not mentioned keep their entries.
 */
#include "tds-wrapper/storage/RemoteCertificatesRepository.h"

#include "tds-wrapper/storage/PersistingModel.h"

#include <algorithm>
#include <utility>

namespace parvelo::tds_wrapper {

namespace {

constexpr auto dictionaryKey = "certificatesDictionaryKey";

} // namespace

RemoteCertificatesRepository::RemoteCertificatesRepository(UserDefaultsProvider provider)
    : m_provider(std::move(provider))
{
}

std::vector<Certificate> RemoteCertificatesRepository::fetchCertificates() const
{
    std::vector<Certificate> certificates;
    for (const auto& [target, json] : m_provider.dictionary<QByteArray>(dictionaryKey)) {
        // An entry that does not decode is skipped, so one damaged entry does not hide the others;
        // it stays stored until it is overwritten or removed.
        if (const auto model = decodeJson<PersistingModel>(json)) {
            certificates.push_back({target, CertificateSource::remote(model->url), model->algorithm,
                                    model->sha256Fingerprint, model->notAfterDate, model->data});
        }
    }
    return certificates;
}

std::optional<Certificate> RemoteCertificatesRepository::fetchCertificate(const CertificateTarget& target) const
{
    // Every stored certificate is decoded to find one, so a loop over targets is cheaper with a
    // single `fetchCertificates`.
    const std::vector<Certificate> certificates = fetchCertificates();
    const auto found = std::ranges::find(certificates, target, &Certificate::target);
    return found == certificates.end() ? std::nullopt : std::optional(*found);
}

void RemoteCertificatesRepository::saveCertificates(const std::vector<Certificate>& certificates) const
{
    std::map<CertificateTarget, QVariant> entries;
    for (const Certificate& certificate : certificates) {
        // The model needs a URL, and reading marks every entry as remote, so a certificate without
        // one has no place here.
        if (!certificate.source.url)
            continue;
        const PersistingModel model{certificate.algorithm, certificate.sha256Fingerprint, certificate.notAfterDate,
                                    certificate.data, *certificate.source.url};
        // The value has to be a byte array, because `fetchCertificates` asks for that type and the
        // provider leaves out others. A repeated target keeps the last certificate.
        entries[certificate.target] = Json(model).serialize();
    }
    m_provider.merge(entries, dictionaryKey);
}

void RemoteCertificatesRepository::removeCertificates(const std::vector<CertificateTarget>& targets) const
{
    m_provider.removeValues(targets, dictionaryKey);
}

} // namespace parvelo::tds_wrapper
