#include "platform/crypto/Trust.h"

#include "platform/core/CHandle.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <map>

namespace parvelo::crypto {
namespace {

using Key = CHandle<EVP_PKEY, EVP_PKEY_free>;

/// A certificate of a day for `key`, signed over SHA-256 by `signer`.
Certificate certify(EVP_PKEY* key, const char* subject, EVP_PKEY* signer, const char* issuer, bool isAuthority)
{
    const CHandle<X509, X509_free> certificate(X509_new());
    X509* native = certificate.get();
    X509_set_version(native, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(native), 1);
    X509_gmtime_adj(X509_getm_notBefore(native), -3600);
    X509_gmtime_adj(X509_getm_notAfter(native), 86400);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(native), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
    X509_NAME_add_entry_by_txt(X509_get_issuer_name(native), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(issuer), -1, -1, 0);
    X509_set_pubkey(native, key);
    const CHandle<X509_EXTENSION, X509_EXTENSION_free> constraints(X509V3_EXT_conf_nid(
        nullptr, nullptr, NID_basic_constraints, isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE"));
    X509_add_ext(native, constraints.get(), -1);
    X509_sign(native, signer, EVP_sha256());

    QByteArray der(i2d_X509(native, nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(native, &cursor);
    return Certificate::fromDer(der).value();
}

using test::SandboxRoot;
using test::ServerCertificate;

class TrustTest : public testing::Test {
protected:
    CertificateChain chain(ServerCertificate kind) const
    {
        return Certificate::allFromPem(sandbox.chainPem("echo", kind));
    }
    Trust server(ServerCertificate kind) const { return Trust::forServer(chain(kind), sandbox.host("echo")); }
    Certificate root(SandboxRoot kind) const { return Certificate::fromPem(sandbox.rootPem(kind)).value(); }

    test::Sandbox sandbox;
};

TEST_F(TrustTest, ReadsCertificatesAndTheirPins)
{
    const QByteArray pem = sandbox.chainPem("echo");
    const Certificate leaf = Certificate::fromPem(pem).value();

    EXPECT_EQ(leaf.spkiSha256().toBase64(), sandbox.pin("echo"));
    EXPECT_EQ(Certificate::fromPem(QByteArray(pem).replace("\n", " \r\n")), leaf);
    EXPECT_EQ(Certificate::fromDer(leaf.der()), leaf);
    EXPECT_FALSE(Certificate::fromDer(leaf.der().chopped(1)));
    EXPECT_FALSE(Certificate::fromDer(leaf.der() + 'x'));
    EXPECT_FALSE(Certificate::fromPem("junk"));
    EXPECT_EQ(chain(ServerCertificate::expired).front().notAfter().date().year(), 2001);
}

TEST_F(TrustTest, StrictReadingRefusesAnyBlockThatIsNoCertificate)
{
    const QByteArray chainPem = sandbox.chainPem("echo");
    const QByteArray leaf = Certificate::fromPem(chainPem).value().der();
    const QByteArray broken = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    const QByteArray key = "-----BEGIN PUBLIC KEY-----\nMFkwEwYHKoZIzj0CAQ==\n-----END PUBLIC KEY-----\n";

    EXPECT_EQ(Certificate::allFromPemStrictly(chainPem).value(), Certificate::allFromPem(chainPem));
    const QByteArray trailing = chainPem + "subject=CN=echo\n";
    for (const QByteArray& text :
         {QByteArray(), leaf, leaf.toBase64(), chainPem + broken, broken + chainPem, key, trailing, "x" + chainPem}) {
        EXPECT_FALSE(Certificate::allFromPemStrictly(text)) << text.left(40).toStdString();
    }
}

TEST_F(TrustTest, TheVerifiedPathGainsTheRootAndLosesWhatWasAppended)
{
    const CertificateChain presented = chain(ServerCertificate::forged);
    ASSERT_EQ(presented.size(), 2U);
    const Trust trust = server(ServerCertificate::forged);

    EXPECT_EQ(trust.evaluate().value(), (CertificateChain{presented[0], root(SandboxRoot::trusted)}));
    EXPECT_EQ(trust.evaluate(TrustAnchors::only({presented[0]})).value(), CertificateChain{presented[0]});
    EXPECT_FALSE(trust.evaluate(TrustAnchors::only({presented[1]})));
}

TEST_F(TrustTest, AServerMustMatchInHostAndDates)
{
    const CertificateChain sound = chain(ServerCertificate::trusted);

    EXPECT_TRUE(Trust::forServer(sound, sandbox.host("echo").toUpper()).evaluate());
    for (const char* host : {"mirror.parvelo.localhost", ".parvelo.localhost", "192.0.2.1", ""})
        EXPECT_EQ(Trust::forServer(sound, host).evaluate(), std::unexpected(TrustError::hostMismatch)) << host;
    EXPECT_EQ(server(ServerCertificate::expired).evaluate(), std::unexpected(TrustError::expired));
    EXPECT_EQ(server(ServerCertificate::trusted).evaluate(TrustAnchors::system(), QDateTime::fromSecsSinceEpoch(1)),
              std::unexpected(TrustError::notYetValid));
}

TEST_F(TrustTest, ABasicTrustChecksDatesButNoHost)
{
    EXPECT_TRUE(Trust::basic(chain(ServerCertificate::wrongHost)).evaluate());
    EXPECT_EQ(Trust::basic(chain(ServerCertificate::expired)).evaluate(), std::unexpected(TrustError::expired));
    EXPECT_EQ(Trust::basic({}).evaluate(), std::unexpected(TrustError::noCertificates));
}

TEST_F(TrustTest, OnlyTheGivenAnchorsCount)
{
    const std::vector extra{root(SandboxRoot::private_)};
    const Trust publicServer = server(ServerCertificate::trusted);
    const Trust privateServer = server(ServerCertificate::privateRoot);

    EXPECT_EQ(privateServer.evaluate(TrustAnchors::only(extra)).value().back(), extra.front());
    EXPECT_EQ(publicServer.evaluate(TrustAnchors::only(extra)), std::unexpected(TrustError::unknownRoot));
    EXPECT_FALSE(publicServer.evaluate(TrustAnchors::only({})));
    EXPECT_TRUE(privateServer.evaluate(TrustAnchors::systemAnd(extra)));
    EXPECT_TRUE(publicServer.evaluate(TrustAnchors::systemAnd(extra)));
    EXPECT_EQ(privateServer.evaluate(), std::unexpected(TrustError::unknownRoot));
}

TEST(TrustStrengthTest, EveryRsaKeyOfThePathHasAtLeast2048Bits)
{
    // OpenSSL's security level rounds an RSA key's strength, and counts 1963 bits and more as 112.
    std::map<int, Key> keys;
    for (const int bits : {1024, 1963, 2047, 2048})
        keys.emplace(bits, Key(EVP_RSA_gen(bits)));
    const Key elliptic(EVP_EC_gen("P-256"));
    const auto key = [&](int bits) { return bits ? keys.at(bits).get() : elliptic.get(); };

    struct Case {
        int rootBits;
        int intermediateBits; ///< 0 for an elliptic key, here and for the leaf.
        int leafBits;
        bool passes;
    };
    for (const auto [rootBits, intermediateBits, leafBits, passes] :
         {Case{2048, 2048, 2048, true}, Case{2048, 0, 0, true}, Case{2047, 0, 0, false}, Case{1963, 0, 0, false},
          Case{1024, 0, 0, false}, Case{2048, 2047, 0, false}, Case{2048, 1963, 2048, false},
          Case{2048, 1024, 0, false}, Case{2048, 0, 2047, false}, Case{2048, 2048, 1963, false},
          Case{2048, 0, 1024, false}}) {
        const Certificate root = certify(key(rootBits), "Root", key(rootBits), "Root", true);
        const Certificate intermediate = certify(key(intermediateBits), "Intermediate", key(rootBits), "Root", true);
        const Certificate leaf = certify(key(leafBits), "Leaf", key(intermediateBits), "Intermediate", false);

        const auto path = Trust::basic({leaf, intermediate}).evaluate(TrustAnchors::only({root}));
        EXPECT_EQ(path.has_value(), passes) << rootBits << " " << intermediateBits << " " << leafBits;
        if (!path) {
            EXPECT_EQ(path.error(), TrustError::invalidChain);
        }
    }

    // Nor when the leaf itself is the anchor, and the path has nothing else.
    EVP_PKEY* weak = keys.at(2047).get();
    const Certificate selfSigned = certify(weak, "Alone", weak, "Alone", true);
    EXPECT_FALSE(Trust::basic({selfSigned}).evaluate(TrustAnchors::only({selfSigned})));
}

TEST_F(TrustTest, ARootThatThePeerSendsAlongIsNoAnchor)
{
    const CertificateChain presented{chain(ServerCertificate::unknownRoot).front(), root(SandboxRoot::unknown)};

    EXPECT_EQ(Trust::forServer(presented, sandbox.host("echo")).evaluate(), std::unexpected(TrustError::unknownRoot));
}

} // namespace
} // namespace parvelo::crypto
