/*
 * Imports EC public keys from JWK or DER, exports them as JWK, compares them and verifies P-256
 * signatures. A small table ties each curve's JWK name to OpenSSL's group name and to its
 * coordinate size, and a key's entry is found through its group name. Both imports admit only
 * curves in that table, which the export relies on when it uses the entry without a null check.
 * Signatures arrive as raw r and s and are re-encoded as DER, the form OpenSSL verifies.
 */
#include "platform/crypto/jose/EcPublicKey.h"

#include "platform/core/CHandle.h"
#include "platform/core/encoding/Base64.h"
#include "platform/crypto/OpenSslCall.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace parvelo::crypto {

namespace {

struct Curve {
    const char* jwkName;
    const char* groupName;
    int coordinateSize;
};

// The sizes are whole bytes: 521 bits round up to 66.
constexpr std::array curves{Curve{"P-256", "prime256v1", 32}, Curve{"P-384", "secp384r1", 48},
                            Curve{"P-521", "secp521r1", 66}};
// P-256 must stay the first entry, as other functions recognise the curve by comparing pointers
// with this one.
constexpr const Curve& p256 = curves.front();

// `kind` selects which of the two names to compare. The result points into the static table, so it
// stays valid and can be compared by address; an unknown name gives null.
const Curve* curveNamed(const QString& name, const char* Curve::*kind)
{
    const auto found = std::ranges::find_if(curves, [&](const Curve& curve) { return name == curve.*kind; });
    return found == curves.end() ? nullptr : &*found;
}

const Curve* curveOf(const EVP_PKEY* key)
{
    // Zeroed, so that a key without a group name yields an empty string and hence no curve.
    std::array<char, 64> group{};
    EVP_PKEY_get_group_name(key, group.data(), group.size(), nullptr);
    return curveNamed(group.data(), &Curve::groupName);
}

QString coordinate(const EVP_PKEY* key, const char* name)
{
    BIGNUM* fetched = nullptr;
    EVP_PKEY_get_bn_param(key, name, &fetched);
    // OpenSSL allocates the number for the caller, who has to free it.
    const CHandle<BIGNUM, BN_free> number(fetched);

    // Padded on the left to the curve's full width. A P-256 coordinate whose top byte is zero
    // still takes 32 bytes, the only size that fromJwk accepts.
    QByteArray bytes(curveOf(key)->coordinateSize, '\0');
    if (number)
        BN_bn2binpad(number.get(), writableBytesOf(bytes), bytes.size());
    return encodeBase64Url(bytes);
}

/// A named curve of ours, or explicit parameters that are P-256's, which some encoders spell out. OpenSSL names
/// explicit parameters after the known curve they match, and leaves crafted ones without a name.
bool hasAcceptedParameters(const EVP_PKEY* key)
{
    std::array<char, 32> encoding{};
    EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_EC_ENCODING, encoding.data(), encoding.size(), nullptr);
    const Curve* curve = curveOf(key);
    // Explicit parameters that match P-384 are refused although that curve is in the table.
    return curve && (std::string_view(encoding.data()) != OSSL_PKEY_EC_ENCODING_EXPLICIT || curve == &p256);
}

/// OpenSSL checks that the point lies on the curve as it imports it.
CHandle<EVP_PKEY, EVP_PKEY_free> importPoint(const Curve& curve, const QByteArray& x, const QByteArray& y)
{
    // The parameters only point at `group` and `point`, so both must live until EVP_PKEY_fromdata
    // has returned.
    std::string group = curve.groupName;
    // The uncompressed form is one marker byte, then x, then y: 65 bytes for P-256. Nothing marks
    // where x ends, so both must have the full coordinate size.
    QByteArray point = char(POINT_CONVERSION_UNCOMPRESSED) + x + y;
    std::array parameters{
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, group.data(), 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()),
        OSSL_PARAM_construct_end(),
    };

    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* key = nullptr;
    if (context && EVP_PKEY_fromdata_init(context.get()) == 1)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.data());
    return CHandle<EVP_PKEY, EVP_PKEY_free>(key);
}

/// Empty if the signature cannot be encoded.
QByteArray derSignature(const QByteArray& r, const QByteArray& s)
{
    const CHandle<ECDSA_SIG, ECDSA_SIG_free> signature(ECDSA_SIG_new());
    CHandle<BIGNUM, BN_free> first(BN_bin2bn(bytesOf(r), r.size(), nullptr));
    CHandle<BIGNUM, BN_free> second(BN_bin2bn(bytesOf(s), s.size(), nullptr));
    if (!signature || !first || !second)
        return {};
    // The signature takes ownership of both numbers, hence the release. They were tested for null
    // before, as it accepts neither as null.
    ECDSA_SIG_set0(signature.get(), first.release(), second.release());

    // The first call only measures, and a negative result becomes an empty array. The second
    // writes through `cursor` and moves it, which is why a separate pointer is passed.
    QByteArray der(std::max(0, i2d_ECDSA_SIG(signature.get(), nullptr)), '\0');
    unsigned char* cursor = writableBytesOf(der);
    return !der.isEmpty() && i2d_ECDSA_SIG(signature.get(), &cursor) == der.size() ? der : QByteArray();
}

} // namespace

Result<EcPublicKey, JoseError> EcPublicKey::fromJwk(const Json& jwk)
{
    // A member that is missing or not a string reads as empty and then fails the checks below.
    const auto text = [&](const QString& member) { return jwk[member].asString().value_or(QString()); };
    const Curve* curve = curveNamed(text("crv"), &Curve::jwkName);
    const QByteArray x = decodeBase64Url(text("x")).value_or(QByteArray());
    const QByteArray y = decodeBase64Url(text("y")).value_or(QByteArray());
    // Each coordinate is measured by itself: 31 and 33 bytes would add up to a valid P-256 length
    // but shift the border between x and y.
    if (text("kty") != "EC" || !curve || x.size() != curve->coordinateSize || y.size() != curve->coordinateSize)
        return std::unexpected(JoseError::invalidKey);

    const OpenSslCall call;
    auto key = importPoint(*curve, x, y);
    if (!key)
        return std::unexpected(JoseError::invalidKey);
    return EcPublicKey(std::move(key));
}

Result<EcPublicKey, JoseError> EcPublicKey::fromDer(const QByteArray& der)
{
    const OpenSslCall call;
    const unsigned char* cursor = bytesOf(der);
    CHandle<EVP_PKEY, EVP_PKEY_free> key(d2i_PUBKEY(nullptr, &cursor, der.size()));
    // d2i_PUBKEY reads keys of any kind it knows, so the type is checked before the curve
    // parameters are looked at.
    if (!key || !EVP_PKEY_is_a(key.get(), "EC") || !hasAcceptedParameters(key.get()))
        return std::unexpected(JoseError::invalidKey);
    return EcPublicKey(std::move(key));
}

EcPublicKey::EcPublicKey(std::shared_ptr<EVP_PKEY> key)
    : m_key(std::move(key))
{
}

Json::Object EcPublicKey::jwk() const
{
    const OpenSslCall call;
    return {
        {"kty", "EC"},
        {"crv", curveOf(m_key.get())->jwkName},
        {"x", coordinate(m_key.get(), OSSL_PKEY_PARAM_EC_PUB_X)},
        {"y", coordinate(m_key.get(), OSSL_PKEY_PARAM_EC_PUB_Y)},
    };
}

bool EcPublicKey::verifyP256Sha256(const QByteArray& message, const QByteArray& signature) const
{
    const OpenSslCall call;
    // Other curves are refused even with a matching signature length. For P-256 that is 64 bytes,
    // 32 for r and 32 for s.
    if (curveOf(m_key.get()) != &p256 || signature.size() != 2 * p256.coordinateSize)
        return false;

    // If the encoding fails, `der` is empty and does not verify.
    const QByteArray der = derSignature(signature.first(p256.coordinateSize), signature.last(p256.coordinateSize));
    const CHandle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) == 1
           && EVP_DigestVerify(context.get(), bytesOf(der), der.size(), bytesOf(message), message.size()) == 1;
}

bool EcPublicKey::operator==(const EcPublicKey& other) const
{
    const OpenSslCall call;
    // EVP_PKEY_eq also returns negative values, for instance for keys of different types, so only
    // 1 counts as equal.
    return EVP_PKEY_eq(m_key.get(), other.m_key.get()) == 1;
}

} // namespace parvelo::crypto
