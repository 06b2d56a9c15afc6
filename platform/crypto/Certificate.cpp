/*
 * Holds OpenSSL certificates through shared pointers and converts them from DER and PEM and back
 * to DER. PEM text loses its white space first, then each block is decoded and passed to
 * `fromDer`, which refuses anything but one whole certificate. Equality and the key's hash are
 * worked out from DER encodings.
 */
#include "platform/crypto/Certificate.h"

#include "platform/core/encoding/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/OpenSslCall.h"

#include <QRegularExpression>
#include <algorithm>
#include <ctime>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <utility>

namespace parvelo::crypto {

namespace {

// The first call, given null, only returns the length; the second writes and moves the cursor,
// hence a separate variable. A negative length, which means failure, counts as zero.
template <class Object>
QByteArray encodeDer(const Object* object, int (*encode)(const Object*, unsigned char**))
{
    QByteArray der(std::max(encode(object, nullptr), 0), Qt::Uninitialized);
    unsigned char* cursor = writableBytesOf(der);
    encode(object, &cursor);
    return der;
}

/// PEM without its white space, which may fall inside a block.
QString compactPem(const QByteArray& pem)
{
    // This also turns "BEGIN CERTIFICATE" into "BEGINCERTIFICATE", the form that the block
    // expression expects.
    return QString::fromUtf8(pem).simplified().remove(' ');
}

/// One certificate of a compact PEM text, its base64 captured.
const QRegularExpression& certificateBlock()
{
    // Base64 has no hyphen, so the captured part cannot run on into another block.
    static const QRegularExpression block("-----BEGINCERTIFICATE-----([^-]*)-----ENDCERTIFICATE-----");
    return block;
}

} // namespace

std::optional<Certificate> Certificate::fromDer(const QByteArray& der)
{
    const OpenSslCall call;
    const unsigned char* cursor = bytesOf(der);
    Certificate certificate(d2i_X509(nullptr, &cursor, der.size()));
    // Decoding leaves the cursor just past the certificate, so any bytes after it show up as a
    // difference here.
    if (!certificate.native() || cursor != bytesOf(der) + der.size())
        return std::nullopt;
    return certificate;
}

std::vector<Certificate> Certificate::allFromPem(const QByteArray& pem)
{
    const QString compact = compactPem(pem);
    std::vector<Certificate> certificates;
    for (const QRegularExpressionMatch& match : certificateBlock().globalMatch(compact)) {
        if (auto certificate = decodeBase64(match.captured(1)).and_then(fromDer))
            certificates.push_back(*std::move(certificate));
    }
    return certificates;
}

std::optional<std::vector<Certificate>> Certificate::allFromPemStrictly(const QByteArray& pem)
{
    QString compact = compactPem(pem);
    // Counts blocks of every kind: a certificate with a private key gives 2 blocks but 1
    // certificate, and the text is refused.
    const qsizetype blocks = compact.count(QStringLiteral("-----BEGIN"));
    std::vector<Certificate> certificates = allFromPem(pem);
    // A text around the blocks is most often a certificate cut short or pasted twice.
    const bool isOnlyBlocks = compact.remove(certificateBlock()).isEmpty();
    if (blocks == 0 || std::cmp_not_equal(certificates.size(), blocks) || !isOnlyBlocks)
        return std::nullopt;
    return certificates;
}

std::optional<Certificate> Certificate::fromPem(const QByteArray& pem)
{
    const std::vector<Certificate> certificates = allFromPem(pem);
    if (certificates.empty())
        return std::nullopt;
    return certificates.front();
}

std::vector<Certificate> Certificate::allFromNative(const STACK_OF(X509) * stack)
{
    std::vector<Certificate> certificates;
    for (int index = 0; index < sk_X509_num(stack); ++index) {
        X509* certificate = sk_X509_value(stack, index);
        // The stack only lends its pointer, while the constructor takes over a reference that
        // `X509_free` later gives back.
        X509_up_ref(certificate);
        certificates.push_back(Certificate(certificate));
    }
    return certificates;
}

Certificate::Certificate(X509* owned)
    : m_certificate(owned, X509_free)
{
}

bool Certificate::isAuthority() const
{
    // OpenSSL takes a certificate whose key usage leaves out certificate signing for no authority, whatever its basic
    // constraints say; to us they are its issuer's word that it is one.
    return X509_check_ca(native()) != 0 || (X509_get_extension_flags(native()) & EXFLAG_CA);
}

QByteArray Certificate::der() const
{
    return encodeDer(native(), i2d_X509);
}

QDateTime Certificate::notAfter() const
{
    const OpenSslCall call;
    std::tm time{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(native()), &time) != 1)
        return {};
    // `timegm` reads the fields as UTC; `mktime` would apply the local zone.
    return QDateTime::fromSecsSinceEpoch(timegm(&time), Qt::UTC);
}

QByteArray Certificate::subjectPublicKeyInfo() const
{
    return encodeDer(X509_get_X509_PUBKEY(native()), i2d_X509_PUBKEY);
}

QByteArray Certificate::spkiSha256() const
{
    return sha256(subjectPublicKeyInfo());
}

bool Certificate::operator==(const Certificate& other) const
{
    return der() == other.der();
}

} // namespace parvelo::crypto
