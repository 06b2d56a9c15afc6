/*
 * Finds the pair of certificates for a directory server, and updates the stored ones from
 * downloads. An update goes from the loader through verification to the repository, and then the
 * failures go to the caller's queue. A lookup reads both certificates from the repository, checks
 * that they belong together and decodes them. Both paths meet in the repository, which holds PEM
 * files rather than decoded bytes.
 */
#include "tds-wrapper/certificates/CertificatesManager.h"

#include "platform/core/Callback.h"
#include "platform/core/encoding/Hex.h"
#include "platform/crypto/Certificate.h"
#include "platform/crypto/Digest.h"
#include "tds-wrapper/certificates/PEMDecoder.h"
#include "tds-wrapper/download/DownloadFailure.h"

#include <utility>

namespace parvelo::tds_wrapper {

namespace {

using Code = TDSWrapperError::Code;

TDSWrapperError notFound(const CertificateTarget& target)
{
    return {Code::couldNotFindCertificate, QString("Could not find certificate \"%1\"").arg(target.description())};
}

TDSWrapperError algorithmMismatch(const Certificate& rootCA, const Certificate& publicKey)
{
    return {Code::internalError, QString("Algorithm mismatch of certificates \"%1\" & \"%2\"")
                                     .arg(rootCA.description(), publicKey.description())};
}

Result<QByteArray, TDSWrapperError> derBytes(const Certificate& certificate)
{
    // The decoder's failure is kept as the underlying error, while the message tells which
    // certificate was being read.
    return mapError(PEMDecoder::decode(certificate.data), [&](PEMDecoder::Failure failure) {
        const auto message =
            QString("Could not extract der-encoded data from certificate\"%1\"").arg(certificate.description());
        return TDSWrapperError{Code::certificateDataIsCorrupted, message, {failure}};
    });
}

/// A download becomes a trust anchor or an encryption key, so it must be the very certificate that was asked for.
Result<Certificate> verifiedDownload(const CertificateUpdatingRequest& request, const Result<QByteArray>& body)
{
    if (!body)
        return std::unexpected(body.error());
    const auto der = PEMDecoder::decode(*body);
    if (!der)
        return std::unexpected(der.error());
    // Text can decode from PEM and still be no certificate, so the bytes are parsed before the
    // fingerprint is compared.
    if (!crypto::Certificate::fromDer(*der))
        return std::unexpected(DownloadFailure::notACertificate);

    // Colons are dropped, so "AB:01" is read as "AB01". A match with the digest of either the
    // decoded bytes or the whole file is enough, as publishers may state either.
    const auto fingerprint = decodeHex(QString(request.sha256Fingerprint).remove(':'));
    if (fingerprint != crypto::sha256(*der) && fingerprint != crypto::sha256(*body))
        return std::unexpected(DownloadFailure::fingerprintMismatch);

    // The algorithm, date and fingerprint are those the request declared; they are not read from
    // the certificate. The body is kept as PEM, which derBytes decodes when a pair is asked for.
    return Certificate{
        .target = {request.certificateType, request.directoryServerID},
        .source = CertificateSource::remote(request.url),
        .algorithm = request.algorithm,
        .sha256Fingerprint = request.sha256Fingerprint,
        .notAfterDate = request.notAfterDate,
        .data = *body,
    };
}

// Requests are judged one by one, so a failed download does not keep the others from being saved.
// Of three requests with one mismatch, two certificates are stored and one failure is returned
// under its request.
UpdateFailures storeDownloads(const CertificatesLoader::Outcomes& outcomes, const CertificatesRepository& repository)
{
    std::vector<Certificate> certificates;
    UpdateFailures failures;
    for (const auto& [request, body] : outcomes) {
        if (const auto certificate = verifiedDownload(request, body)) {
            certificates.push_back(*certificate);
        } else {
            const QString message = "Got an error while loading " + request.description();
            failures.emplace(request, TDSWrapperError{Code::networkError, message, {certificate.error()}});
        }
    }
    repository.saveCertificates(certificates);
    return failures;
}

} // namespace

CertificatesManager::CertificatesManager(CertificatesRepository repository, CertificatesLoader loader,
                                         DispatchQueue updatingQueue)
    : m_repository(std::move(repository))
    , m_loader(std::move(loader))
    , m_updatingQueue(std::move(updatingQueue))
{
}

std::vector<CertificateState> CertificatesManager::checkCertificates() const
{
    std::vector<CertificateState> states;
    for (const Certificate& certificate : m_repository.fetchCertificates())
        states.push_back(certificate.state());
    return states;
}

void CertificatesManager::update(const std::vector<CertificateUpdatingRequest>& requests,
                                 const DispatchQueue& receiveOn,
                                 std::function<void(const UpdateFailures&)> completion) const
{
    // The repository and the completion are captured by copy, so the work does not reach back into
    // this object while downloads are under way.
    const auto finish = [repository = m_repository, receiveOn,
                         completion](const CertificatesLoader::Outcomes& outcomes) {
        // The failures are computed as the inner lambda is made, so verifying and saving happen on
        // the queue that runs finish, before anything is sent to receiveOn. By the time the
        // completion runs, the save has been carried out.
        receiveOn.async(
            [completion, failures = storeDownloads(outcomes, repository)] { callIfSet(completion, failures); });
    };
    m_loader.load(requests, m_updatingQueue, finish);
}

// The root is looked up first, so when both certificates are missing the error names the root.
Result<CertificatesPair, TDSWrapperError> CertificatesManager::certificatesPair(const QString& directoryServerID) const
{
    const CertificateTarget rootTarget{CertificateType::dsRootCA, directoryServerID};
    const auto rootCA = m_repository.fetchCertificate(rootTarget);
    if (!rootCA)
        return std::unexpected(notFound(rootTarget));

    const CertificateTarget keyTarget{CertificateType::dsPublicKey, directoryServerID};
    const auto publicKey = m_repository.fetchCertificate(keyTarget);
    if (!publicKey)
        return std::unexpected(notFound(keyTarget));

    // The pair carries a single algorithm for both certificates, so differing declarations cannot
    // be expressed and end the lookup before any decoding.
    if (rootCA->algorithm != publicKey->algorithm)
        return std::unexpected(algorithmMismatch(*rootCA, *publicKey));

    const auto rootBytes = derBytes(*rootCA);
    if (!rootBytes)
        return std::unexpected(rootBytes.error());
    const auto keyBytes = derBytes(*publicKey);
    if (!keyBytes)
        return std::unexpected(keyBytes.error());
    return CertificatesPair{*rootBytes, *keyBytes, rootCA->algorithm};
}

} // namespace parvelo::tds_wrapper
