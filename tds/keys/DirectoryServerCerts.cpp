/*
 * Turns one of two certificate sources, held in a variant, into parsed certificates. For
 * configured files, a name is resolved to a path, the file is read under a size limit and its
 * bytes are parsed; for bytes supplied directly, just the parsing step runs. Nothing is cached, so
 * a repeated request does the work again and can fail anew. The algorithm and the directory server
 * ID come straight from whichever source is held.
 */
#include "tds/keys/DirectoryServerCerts.h"

#include "platform/store/Files.h"
#include "tds/errors/SdkError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace parvelo::tds {

namespace {

/// A certificate takes a few kilobytes.
constexpr qint64 maxCertificateFileSize = 1 << 20;

std::optional<QString> locate(const QString& fileName, const std::optional<ResourceBundle>& bundle)
{
    // A name needs an extension: "ca.der" has the suffix "der" and goes on, while "ca" has none
    // and is refused before any lookup.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        return std::nullopt;
    }
    // A given bundle is the sole place searched; a miss there does not fall back to the
    // application's directory.
    if (bundle) {
        return bundle->path(fileName);
    }
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

// Replaces the parser's own failure with the caller's message, so the text must say which
// certificate was meant.
Result<crypto::Certificate> parseCertificate(const QByteArray& der, const QString& failureMessage)
{
    const auto certificate = crypto::Certificate::fromDer(der);
    if (!certificate) {
        return invalidInput(failureMessage);
    }
    return *certificate;
}

Result<crypto::Certificate> loadCertificate(const QString& fileName, const std::optional<ResourceBundle>& bundle)
{
    const auto path = locate(fileName, bundle);
    if (!path) {
        return invalidInput("Can not get bundle url for cert file " + fileName);
    }
    // The limit passed is 1 << 20 = 1 048 576 bytes. The cause of a failed read survives only as
    // text inside the new message.
    const auto der = store::readFile(*path, maxCertificateFileSize);
    if (!der) {
        return invalidInput("Can not load cert file " + fileName + " : " + der.error().localizedDescription());
    }
    return parseCertificate(*der, "Can not create SecCertificate for file " + fileName);
}

} // namespace

DirectoryServerCerts::DirectoryServerCerts(DevInfoCert files)
    : m_source(std::move(files))
{
}

DirectoryServerCerts::DirectoryServerCerts(TransactionCerts provided)
    : m_source(std::move(provided))
{
}

Result<crypto::Certificate> DirectoryServerCerts::encryptionCertificate() const
{
    if (const auto* files = std::get_if<DevInfoCert>(&m_source)) {
        return loadCertificate(files->certFilename, files->bundle);
    }
    return parseCertificate(std::get<TransactionCerts>(m_source).deviceInfoEncCertDerBytes,
                            "Can not load certificate for device info encryption.");
}

Result<crypto::Certificate> DirectoryServerCerts::rootCertificate() const
{
    if (const auto* files = std::get_if<DevInfoCert>(&m_source)) {
        return loadCertificate(files->rootCACertFilename, files->bundle);
    }
    return parseCertificate(std::get<TransactionCerts>(m_source).dsRootCADerBytes,
                            "Can not load root CA certificate for cert chain validation.");
}

CertAlgorithm DirectoryServerCerts::algorithm() const
{
    const auto* files = std::get_if<DevInfoCert>(&m_source);
    return files ? files->certAlgorithm : std::get<TransactionCerts>(m_source).algorithm;
}

// Wraps the ID of either source in an optional, so callers need not know which alternative is
// held.
std::optional<QString> DirectoryServerCerts::directoryServerID() const
{
    return std::visit([](const auto& source) -> std::optional<QString> { return source.directoryServerIDAkaRID; },
                      m_source);
}

} // namespace parvelo::tds
