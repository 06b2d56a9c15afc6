#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo::tds_wrapper {

/// Which of a directory server's two certificates is meant.
enum class CertificateType {
    /// Anchors the content that an issuer's ACS signs.
    dsRootCA,
    /// Holds the key that encrypts the device information.
    dsPublicKey,
};

/// The kind of key that a certificate holds.
enum class CertificateAlgorithm { rsa, ec };

/// Where a certificate came from: the deployment's certificates folder, or a download.
struct CertificateSource {
    /// The address of the download; none for a certificate from the folder.
    std::optional<QUrl> url{};

    [[nodiscard]] static CertificateSource bundle() { return {}; }
    [[nodiscard]] static CertificateSource remote(const QUrl& url) { return {url}; }

    bool operator==(const CertificateSource&) const = default;
};

/// One certificate that the wrapper can hand out. The date and the fingerprint are as their source declared them.
struct CertificateState {
    CertificateType certificateType = CertificateType::dsRootCA;
    QString directoryServerID{};
    CertificateAlgorithm algorithm = CertificateAlgorithm::rsa;
    CertificateSource source{};
    QDateTime notAfterDate{};
    QString sha256Fingerprint{};
};

} // namespace parvelo::tds_wrapper
