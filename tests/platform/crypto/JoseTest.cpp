#include "platform/core/CHandle.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/encoding/Compression.h"
#include "platform/crypto/OpenSslCall.h"
#include "platform/crypto/jose/ConcatKdf.h"
#include "platform/crypto/jose/EcKeyPair.h"
#include "platform/crypto/jose/Jwe.h"
#include "platform/crypto/jose/Jws.h"

#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/x509.h>

#include <array>

namespace parvelo::crypto {
namespace {

// Made with jwcrypto and Python's cryptography.
const QByteArray sharedKey = "0123456789abcdefFEDCBA9876543210";
const QByteArray encrypted =
    "eyJhbGciOiAiZGlyIiwgImVuYyI6ICJBMTI4Q0JDLUhTMjU2In0..3uTlYCb53bxKlFtIrXx4_A.yyDS42Tr6ExWhRBodqMxUg.mxvR_GIf-"
    "zANep56LZi9yQ";
const QByteArray compressedAndEncrypted =
    "eyJhbGciOiAiZGlyIiwgImVuYyI6ICJBMTI4Q0JDLUhTMjU2IiwgInppcCI6ICJERUYifQ..dhhBFyxzzhEOAemOvwsoeQ.91ZB-EXvf6FJd"
    "LX56BF6SxfeNskuu4u-dkEh7hFUHEw.8pg8q13XBlnf54FTi1FjxQ";
const QByteArray rsaKey = QByteArray::fromBase64(
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA0NmtMXChcmU+jiz7VhC0Nq90HmyytIWrNqhCvP95vEwQJUFyW+X3m7CUerYkRjTV"
    "Z+pwUu8BXrfz7sElZ2CzgfZ/vVwBXEPb4NnCn3fi/l9vhHbQ4Y+G78ZMEY1XQfNv+i970h2V+1Q/Nbd29Jc3M6gx1tS5HoA6BrFbdFWGEzUY"
    "LlbjkuumZK9/BLkmUftu7NbCZeY5aAGWyJqyhdqcvEya2LEvaWIisBmiAkc+vlPdNN/pbuXg7AUEgpSiCdty32tF+dpdxox/O3P589mNOpPB"
    "iRfBMOQtL8SWVETmbe1/NVoH/INhMiaiF6+jdKzM+yQbnlKgEKfe/eZGwr4xewIDAQAB");
const QByteArray p256Key = QByteArray::fromBase64(
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAExEgQGrEysBgVk0QjDCBGUIy4OaV8v46e0dlPlu5CPEm8Q1I35ZSKGSSegh0s8gXs6lFqtaTK"
    "wfvjy025554GdA==");
const QByteArray p384Key = QByteArray::fromBase64(
    "MHYwEAYHKoZIzj0CAQYFK4EEACIDYgAE3mJtsMSQofRagNN8PektfBr/n6BPi0Nayw3DB4WIQAaWFT3lUr5mWTdzo0K7e0KnVUvSUJIb52gV"
    "CFDzWSyITXMywct/asQXII7fVKKen8MAZhY7BomzwArOvHoPhBEm");
const QByteArray signedPs256 =
    "eyJhbGciOiAiUFMyNTYifQ.c2lnbmVkIG1lc3NhZ2U.m6aw11WjdnjsNh6EHIVhe35ULWvMCf2SLpPZOJ8uMKIY40It0NZftTZz-Lzu0pIjh"
    "td5OC8JCqnwsILyJ5NR5SJk7-FFEOojusm_9s8E74GAYHm5vu0u2uILGCpLIKib0rjvAgvn_Qd9667An7XicvGxW7jjwOqLY5UArA_mXQMXj"
    "_AOcWpAleOn9iWsWgkhJbwQqAXkaeyPknwypsYB0VzJDIMjln8VQxXvOhQe52VtRBTtkip2fUYNGmVR290JgU-esrEPECF8XaTb_r10YqnEZ"
    "m6D9lthUB2ojzFP7Hl7bl7qxU23YOzeVfDLFoceaOE4TK4TDa795iErA7uzbA";
const QByteArray signedEs256 =
    "eyJhbGciOiAiRVMyNTYifQ.c2lnbmVkIG1lc3NhZ2U.3ujPCJw_kUxitjpRXhWmfMqzzAnNxUCNoiqx-g9aeKh7FDvr5qg9kDiYsNii6ndqS"
    "RQQHsgrBe6umnWB36rzwg";
const QByteArray derivedKey = QByteArray::fromHex(
    "21f2ae510314c01a46f3d68bb1748826c29e040fe9d12094f468eb2536be31fdfcf80f3df3bec75bbee138b803e7b5f3");

QByteArray replacingSegment(const QByteArray& compact, int index, const QByteArray& content)
{
    QByteArrayList segments = compact.split('.');
    segments[index] = encodeBase64Url(content).toLatin1();
    return segments.join('.');
}

Result<QByteArray, JoseError> decrypt(const QByteArray& compact, const QByteArray& key = sharedKey)
{
    const auto jwe = Jwe::parse(compact);
    return jwe ? jwe->decryptDirect(key) : std::unexpected(jwe.error());
}

Result<QByteArray, JoseError> verify(const QByteArray& compact, const QByteArray& key)
{
    return Jws::parse(compact).value().verifiedPayload(key);
}

template <class Value>
std::optional<JoseError> failureOf(const Result<Value, JoseError>& result)
{
    return result ? std::nullopt : std::optional(result.error());
}

using KeyPair = CHandle<EVP_PKEY, EVP_PKEY_free>;

QByteArray spkiOf(const EVP_PKEY* key)
{
    QByteArray der(i2d_PUBKEY(key, nullptr), '\0');
    unsigned char* cursor = writableBytesOf(der);
    i2d_PUBKEY(key, &cursor);
    return der;
}

/// A fresh key whose curve is spelt out in its `SubjectPublicKeyInfo` rather than named.
QByteArray explicitSpki(const char* curve)
{
    const KeyPair key(EVP_EC_gen(curve));
    EVP_PKEY_set_utf8_string_param(key.get(), OSSL_PKEY_PARAM_EC_ENCODING, OSSL_PKEY_EC_ENCODING_EXPLICIT);
    return spkiOf(key.get());
}

/// P-256's field, equation and order, with another key's point for a generator: the parameters under which a forger
/// knows the private key of any point it likes.
QByteArray spkiWithForeignGenerator()
{
    const KeyPair key(EVP_EC_gen("P-256"));
    const KeyPair forger(EVP_EC_gen("P-256"));
    const auto number = [&](const char* name) {
        BIGNUM* value = nullptr;
        EVP_PKEY_get_bn_param(key.get(), name, &value);
        return CHandle<BIGNUM, BN_free>(value);
    };
    const auto point = [](const KeyPair& owner) {
        std::array<unsigned char, 65> bytes{};
        EVP_PKEY_get_octet_string_param(owner.get(), OSSL_PKEY_PARAM_PUB_KEY, bytes.data(), bytes.size(), nullptr);
        return bytes;
    };
    const auto p = number(OSSL_PKEY_PARAM_EC_P), a = number(OSSL_PKEY_PARAM_EC_A), b = number(OSSL_PKEY_PARAM_EC_B),
               order = number(OSSL_PKEY_PARAM_EC_ORDER), cofactor = number(OSSL_PKEY_PARAM_EC_COFACTOR);
    const auto generator = point(forger), publicPoint = point(key);

    const CHandle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_EC_FIELD_TYPE, SN_X9_62_prime_field, 0);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_EC_P, p.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_EC_A, a.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_EC_B, b.get());
    OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_EC_GENERATOR, generator.data(), generator.size());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_EC_ORDER, order.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_EC_COFACTOR, cofactor.get());
    OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, publicPoint.data(), publicPoint.size());
    const CHandle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));

    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* crafted = nullptr;
    EVP_PKEY_fromdata_init(context.get());
    EVP_PKEY_fromdata(context.get(), &crafted, EVP_PKEY_PUBLIC_KEY, parameters.get());
    const KeyPair owned(crafted);
    return owned ? spkiOf(owned.get()) : QByteArray();
}

TEST(JweTest, ReadsAPeersMessagesAndItsOwn)
{
    EXPECT_EQ(decrypt(encrypted).value(), "secret message");
    EXPECT_EQ(decrypt(compressedAndEncrypted).value(), "secret message");

    const QByteArray own = Jwe::encryptDirect("sixteen bytes...", sharedKey, {{"kid", "7"}}).value();
    EXPECT_EQ(decrypt(own).value(), "sixteen bytes...");
    EXPECT_NE(own, Jwe::encryptDirect("sixteen bytes...", sharedKey, {{"kid", "7"}}).value());
}

TEST(JweTest, GivesAPayloadUpToTheLengthAskedFor)
{
    const QByteArray payload = "secret message";
    for (const QByteArray& compact : {encrypted, compressedAndEncrypted}) {
        const Jwe jwe = Jwe::parse(compact).value();
        EXPECT_EQ(jwe.decryptDirect(sharedKey, payload.size()).value(), payload);
        EXPECT_EQ(jwe.decryptDirect(sharedKey, payload.size() - 1), std::unexpected(JoseError::payloadTooLong));
    }
}

TEST(JweTest, RefusesWhatWasTamperedWith)
{
    const QByteArray block(16, 'x');
    const std::vector<std::pair<QByteArray, JoseError>> cases{
        {replacingSegment(encrypted, 0, R"({"alg":"dir","enc":"A128CBC-HS256"})"), JoseError::decryptionFailed},
        {replacingSegment(encrypted, 0, R"({"alg":"dir","enc":"A256CBC-HS512"})"), JoseError::algorithmMismatch},
        {replacingSegment(encrypted, 0, "[]"), JoseError::invalidHeader},
        {replacingSegment(encrypted, 1, block), JoseError::invalidCompactSerialization},
        {replacingSegment(encrypted, 2, "short"), JoseError::invalidCompactSerialization},
        {replacingSegment(encrypted, 2, block), JoseError::decryptionFailed},
        {replacingSegment(encrypted, 3, block), JoseError::decryptionFailed},
        {replacingSegment(encrypted, 4, ""), JoseError::decryptionFailed},
        {encrypted + '.', JoseError::invalidCompactSerialization},
        {"", JoseError::invalidCompactSerialization},
    };
    for (const auto& [compact, error] : cases)
        EXPECT_EQ(decrypt(compact), std::unexpected(error)) << compact.toStdString();
    EXPECT_EQ(decrypt(encrypted, block), std::unexpected(JoseError::invalidKey));
}

TEST(JweTest, RefusesAHeaderThatAsksForWhatIsNotUnderstood)
{
    const auto sealed = [](const Json::Object& members, const QByteArray& payload = "secret message") {
        return Jwe::encryptDirect(payload, sharedKey, members).value();
    };
    const std::vector<std::pair<QByteArray, JoseError>> cases{
        {sealed({{"zip", "GZIP"}}), JoseError::unsupportedCompression},
        {sealed({{"zip", ""}}), JoseError::unsupportedCompression},
        {sealed({{"zip", Json()}}), JoseError::unsupportedCompression},
        {sealed({{"crit", Json::Array{"exp"}}, {"exp", 1}}), JoseError::criticalExtensionNotUnderstood},
        {sealed({{"crit", Json::Array{}}}), JoseError::criticalExtensionNotUnderstood},
        {sealed({{"crit", Json::Array{"zip"}}, {"zip", "DEF"}}, deflateRaw("secret message")),
         JoseError::criticalExtensionNotUnderstood},
        // Unpacked, past the bound that keeps a small message from taking all of the memory.
        {sealed({{"zip", "DEF"}}, deflateRaw(QByteArray(defaultUnpackedLimit + 1, '\0'))), JoseError::payloadTooLong},
    };
    for (const auto& [compact, error] : cases)
        EXPECT_EQ(decrypt(compact), std::unexpected(error)) << compact.toStdString();
    EXPECT_EQ(decrypt(sealed({{"zip", "DEF"}}, deflateRaw("secret message"))).value(), "secret message");
}

TEST(JwsTest, GivesThePayloadOnlyForAGoodSignatureByTheRightKindOfKey)
{
    EXPECT_EQ(verify(signedPs256, rsaKey).value(), "signed message");
    EXPECT_EQ(verify(signedEs256, p256Key).value(), "signed message");

    EXPECT_EQ(verify(replacingSegment(signedPs256, 1, "other"), rsaKey), std::unexpected(JoseError::signatureInvalid));
    EXPECT_EQ(verify(replacingSegment(signedEs256, 1, "other"), p256Key), std::unexpected(JoseError::signatureInvalid));
    EXPECT_EQ(verify(replacingSegment(signedEs256, 2, QByteArray(64, 0)), p256Key),
              std::unexpected(JoseError::signatureInvalid));
    EXPECT_EQ(verify(replacingSegment(signedEs256, 0, R"({"alg":"none"})"), p256Key),
              std::unexpected(JoseError::algorithmMismatch));
    EXPECT_EQ(verify(signedPs256, p256Key), std::unexpected(JoseError::invalidKey));
    EXPECT_EQ(verify(signedEs256, rsaKey), std::unexpected(JoseError::invalidKey));
}

TEST(JwsTest, RefusesAnyCriticalExtension)
{
    for (const QByteArray header : {R"({"alg":"ES256","crit":["exp"],"exp":1})", R"({"alg":"ES256","crit":[]})",
                                    R"({"alg":"ES256","crit":"exp"})"}) {
        EXPECT_EQ(failureOf(Jws::parse(replacingSegment(signedEs256, 0, header))),
                  JoseError::criticalExtensionNotUnderstood)
            << header.toStdString();
    }
}

TEST(JoseHeaderTest, RefusesAMemberNamedTwiceWhicheverOfThemWouldWin)
{
    const auto jws = [](const QByteArray& header) {
        return failureOf(Jws::parse(replacingSegment(signedEs256, 0, header)));
    };
    const auto jwe = [](const QByteArray& header) {
        return failureOf(Jwe::parse(replacingSegment(encrypted, 0, header)));
    };
    const std::vector<std::pair<std::optional<JoseError>, QByteArray>> cases{
        {jws(R"({"alg":"ES256","alg":"none"})"), "alg after ES256"},
        {jws(R"({"alg":"none","alg":"ES256"})"), "alg before ES256"},
        {jws(R"({"alg":"ES256","x5c":["MIIB"],"kid":"1","x5c":["MIIC"]})"), "x5c"},
        {jwe(R"({"alg":"dir","enc":"A128CBC-HS256","enc":"A256GCM"})"), "enc"},
        {jwe(R"({"alg":"dir","enc":"A128CBC-HS256","zip":"DEF","zip":"GZIP"})"), "zip"},
        {jws(R"({"alg":"ES256","\u0061lg":"none"})"), "alg spelt with an escape"},
        {jwe(R"({"alg":"dir","enc":"A128CBC-HS256","\u0065n\u0063":"A256GCM"})"), "enc spelt with escapes"},
        {jwe(R"({"alg":"dir","enc":"A128CBC-HS256","epk":{"kty":"EC","crv":"P-256","kty":"oct"}})"), "in epk"},
        {jws(R"({"alg":"ES256","jwk":{"keys":[{"x":"1","x":"2"}]}})"), "in a list inside jwk"},
    };
    for (const auto& [failure, label] : cases)
        EXPECT_EQ(failure, JoseError::repeatedHeaderMember) << label.toStdString();

    // A name may still stand again in another object.
    EXPECT_TRUE(Jws::parse(replacingSegment(signedEs256, 0, R"({"alg":"ES256","jwk":{"alg":"ES256","a":{"alg":1}}})")));
}

/// No check covers a signature or a tag itself, so a second spelling of either would pass for the first.
TEST(JoseCompactTest, TakesEachSegmentInItsOneSpellingOnly)
{
    const auto respelt = [](const QByteArray& compact, const QByteArray& lastCharacters) {
        return compact.chopped(1) + lastCharacters;
    };
    ASSERT_TRUE(signedEs256.endsWith('g') && encrypted.endsWith('Q'));
    const std::vector<std::pair<std::optional<JoseError>, QByteArray>> cases{
        {failureOf(Jws::parse(signedEs256 + "==")), "a signature padded"},
        {failureOf(Jws::parse(respelt(signedEs256, "h"))), "a signature with a set unused bit"},
        {failureOf(Jwe::parse(encrypted + "==")), "a tag padded"},
        {failureOf(Jwe::parse(respelt(encrypted, "R"))), "a tag with a set unused bit"},
    };
    for (const auto& [failure, label] : cases)
        EXPECT_EQ(failure, JoseError::invalidCompactSerialization) << label.toStdString();
}

TEST(EcPublicKeyTest, TakesExplicitParametersOnlyWhenTheyAreP256s)
{
    EXPECT_TRUE(EcPublicKey::fromDer(explicitSpki("P-256")));

    const QByteArray foreignGenerator = spkiWithForeignGenerator();
    ASSERT_FALSE(foreignGenerator.isEmpty());
    for (const QByteArray& der : {explicitSpki("P-384"), explicitSpki("secp256k1"), foreignGenerator})
        EXPECT_EQ(failureOf(EcPublicKey::fromDer(der)), JoseError::invalidKey) << der.toBase64().constData();
    EXPECT_TRUE(EcPublicKey::fromDer(p384Key));
}

TEST(KeyAgreementTest, BothSidesAgreeButNotWithAPointOffTheCurve)
{
    const EcKeyPair ours = EcKeyPair::generate().value();
    const EcKeyPair theirs = EcKeyPair::generate().value();

    const QByteArray secret = ours.sharedSecret(EcPublicKey::fromJwk(theirs.publicJwk()).value()).value();
    EXPECT_EQ(secret.size(), 32);
    EXPECT_EQ(secret, theirs.sharedSecret(EcPublicKey::fromJwk(ours.publicJwk()).value()).value());
    EXPECT_EQ(EcPublicKey::fromJwk(ours.publicJwk()).value(), ours.publicKey());
    EXPECT_NE(EcPublicKey::fromJwk(theirs.publicJwk()).value(), ours.publicKey());

    EXPECT_FALSE(EcPublicKey::fromJwk(theirs.publicJwk().set("y", *ours.publicJwk().find("y"))));
    EXPECT_EQ(ours.sharedSecret(EcPublicKey::fromDer(p384Key).value()), std::unexpected(JoseError::curveMismatch));
}

TEST(ConcatKdfTest, EmptyFieldsStillCountTheirLengths)
{
    // By Python's hashlib: SHA-256 of 00000001, the secret, 00000000, 00000000, 0000001D, the reference, 00000100.
    const QByteArray key = QByteArray::fromHex("c1dc8d8ce5a51afef830d30a327031105fd926b0adc17cef1dc673be4fa73262");
    const QByteArray secret = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

    EXPECT_EQ(concatKdf(HashAlgorithm::sha256, secret, 256, {.partyVInfo = "3DS_LOA_SDK_QVNT_020100_00000"}), key);
}

TEST(ConcatKdfTest, DerivesKeysOfAnyLength)
{
    const ConcatKdfInfo info{.algorithmID = "A", .partyUInfo = "UU", .partyVInfo = "VVV"};
    EXPECT_EQ(concatKdf(HashAlgorithm::sha256, "Z", 384, info), derivedKey);
    EXPECT_TRUE(concatKdf(HashAlgorithm::sha256, "Z", 0, info).isEmpty());

    const QByteArray odd = concatKdf(HashAlgorithm::sha256, "Z", 300, info);
    EXPECT_EQ(odd.size(), 38);
    EXPECT_EQ(odd.back() & 0x0F, 0);
}

} // namespace
} // namespace parvelo::crypto
