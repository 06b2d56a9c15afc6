#pragma once

#include <QByteArray>
#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

struct stack_st_X509;
struct x509_st;

namespace parvelo::crypto {

/// An immutable X.509 certificate; cheap to copy and usable from any thread.
class Certificate {
public:
    /// None unless the bytes are exactly one DER certificate.
    [[nodiscard]] static std::optional<Certificate> fromDer(const QByteArray& der);

    /// The certificates of a PEM text, in order. White space is ignored and unreadable blocks are skipped.
    [[nodiscard]] static std::vector<Certificate> allFromPem(const QByteArray& pem);

    /// The certificates of a PEM text that holds at least one block, nothing but white space outside its blocks, and
    /// no block that is unreadable or not a certificate; none otherwise.
    [[nodiscard]] static std::optional<std::vector<Certificate>> allFromPemStrictly(const QByteArray& pem);

    /// The first of `allFromPem`.
    [[nodiscard]] static std::optional<Certificate> fromPem(const QByteArray& pem);

    [[nodiscard]] QByteArray der() const;
    [[nodiscard]] QDateTime notAfter() const;

    /// The public key as a DER `SubjectPublicKeyInfo`.
    [[nodiscard]] QByteArray subjectPublicKeyInfo() const;

    /// Whether its issuer says it is an authority, one that may sign other certificates: its basic constraints say CA,
    /// whatever its key usage says, or it is a self-signed certificate of the first version, which has no extensions.
    [[nodiscard]] bool isAuthority() const;

    /// The 32 bytes whose Base64 form is the key's pin (RFC 7469).
    [[nodiscard]] QByteArray spkiSha256() const;

    /// For the platform layer, which talks to OpenSSL. `allFromNative` takes references of its own.
    [[nodiscard]] static std::vector<Certificate> allFromNative(const stack_st_X509* stack);
    [[nodiscard]] x509_st* native() const { return m_certificate.get(); }

    [[nodiscard]] bool operator==(const Certificate& other) const;

private:
    explicit Certificate(x509_st* owned);

    std::shared_ptr<x509_st> m_certificate;
};

/// Leaf first.
using CertificateChain = std::vector<Certificate>;

} // namespace parvelo::crypto
