/*
 * Puts certificate chains through trust evaluation and checks the verified path or the error that
 * comes back. Server chains come ready-made from the sandbox; where a test needs its own
 * extensions, dates or key sizes, `certify` signs certificates with fresh keys. Either kind is
 * wrapped by `Trust::forServer` or `Trust::forSigner`, and `evaluate` then takes the anchors and
 * the time to judge by, or falls back on its defaults.
 */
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

/// An X.509 v3 extension in OpenSSL's configuration syntax.
struct Extension {
    int nid;
    const char* value;
};

// No path length is given, so such an authority may have any number of authorities below it.
const std::vector<Extension> authority{{NID_basic_constraints, "critical,CA:TRUE"}};
const std::vector<Extension> endEntity{{NID_basic_constraints, "critical,CA:FALSE"}};

/// A certificate of a day for `key` with exactly these extensions, signed over SHA-256 by `signer`.
Certificate certify(EVP_PKEY* key, const char* subject, EVP_PKEY* signer, const char* issuer,
                    const std::vector<Extension>& extensions)
{
    // The names are plain text that nothing here compares with the signer: for a chain to link up,
    // the caller must pass as `issuer` the subject of the certificate that holds `signer`'s key.
    // Both keys stay the caller's.
    const CHandle<X509, X509_free> certificate(X509_new());
    X509* native = certificate.get();
    X509_set_version(native, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(native), 1);
    // Valid from an hour ago until a day from now. The signer test relies on this: two days ahead
    // is past the end, and a second after the epoch is before the start.
    X509_gmtime_adj(X509_getm_notBefore(native), -3600);
    X509_gmtime_adj(X509_getm_notAfter(native), 86400);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(native), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
    X509_NAME_add_entry_by_txt(X509_get_issuer_name(native), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(issuer), -1, -1, 0);
    X509_set_pubkey(native, key);
    for (const auto& [nid, value] : extensions) {
        // X509_add_ext stores a copy, so the handle still has to free its own extension at the end
        // of each round.
        const CHandle<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, nid, value));
        X509_add_ext(native, extension.get(), -1);
    }
    // The signature covers everything set above, so it has to come last; a field changed
    // afterwards would no longer match it.
    X509_sign(native, signer, EVP_sha256());

    // The certificate goes through DER so that it is read by the same parser as one received from
    // outside. As usual with i2d functions, the first call measures and the second writes.
    QByteArray der(i2d_X509(native, nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(native, &cursor);
    return Certificate::fromDer(der).value();
}

using test::SandboxRoot;
using test::ServerCertificate;

// Each test gets a fixture, and so a sandbox, of its own. The helpers all speak of the service
// "echo", whose host is also the one that `server` asks the certificate to match.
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

    // A pin is the base64 form of the SHA-256 digest over the public key info, not over the whole
    // certificate, so it outlives a renewal that keeps the key.
    EXPECT_EQ(leaf.spkiSha256().toBase64(), sandbox.pin("echo"));
    // Blanks at line ends and CRLF must not matter. `replace` works in place, hence the copy of
    // `pem`.
    EXPECT_EQ(Certificate::fromPem(QByteArray(pem).replace("\n", " \r\n")), leaf);
    EXPECT_EQ(Certificate::fromDer(leaf.der()), leaf);
    // DER states its own length, so one byte too few and one too many are both errors.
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

    // On a sound chain the strict reader and the lenient one agree; they may differ only over the
    // texts below.
    EXPECT_EQ(Certificate::allFromPemStrictly(chainPem).value(), Certificate::allFromPem(chainPem));
    const QByteArray trailing = chainPem + "subject=CN=echo\n";
    // The broken block stands once behind and once before the good ones, so that neither stopping
    // early nor skipping ahead gets past it. Text outside the blocks is refused as well, at either
    // end.
    for (const QByteArray& text :
         {QByteArray(), leaf, leaf.toBase64(), chainPem + broken, broken + chainPem, key, trailing, "x" + chainPem}) {
        EXPECT_FALSE(Certificate::allFromPemStrictly(text)) << text.left(40).toStdString();
    }
}

TEST_F(TrustTest, TheVerifiedPathGainsTheRootAndLosesWhatWasAppended)
{
    const CertificateChain presented = chain(ServerCertificate::forged);
    // The lines below index both elements, so a shorter chain has to end the test here.
    ASSERT_EQ(presented.size(), 2U);
    const Trust trust = server(ServerCertificate::forged);

    // The second certificate presented is dropped and the root, which was not presented, is added.
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(trust.evaluate().value(), (CertificateChain{presented[0], root(SandboxRoot::trusted)}));
    // An anchor need not be a root: the leaf itself will do, and the path then ends where it
    // starts. Trusting only the appended certificate does not help, as the next line shows.
    EXPECT_EQ(trust.evaluate(TrustAnchors::only({presented[0]})).value(), CertificateChain{presented[0]});
    EXPECT_FALSE(trust.evaluate(TrustAnchors::only({presented[1]})));
}

TEST_F(TrustTest, AServerMustMatchInHostAndDates)
{
    const CertificateChain sound = chain(ServerCertificate::trusted);

    // Host names compare without regard to case.
    EXPECT_TRUE(Trust::forServer(sound, sandbox.host("echo").toUpper()).evaluate());
    for (const char* host : {"mirror.parvelo.localhost", ".parvelo.localhost", "192.0.2.1", ""})
        EXPECT_EQ(Trust::forServer(sound, host).evaluate(), std::unexpected(TrustError::hostMismatch)) << host;
    EXPECT_EQ(server(ServerCertificate::expired).evaluate(), std::unexpected(TrustError::expired));
    EXPECT_EQ(server(ServerCertificate::trusted).evaluate(TrustAnchors::system(), QDateTime::fromSecsSinceEpoch(1)),
              std::unexpected(TrustError::notYetValid));
}

TEST(SignerTrustTest, ChecksDatesButNoHost)
{
    const Key key(EVP_EC_gen("P-256"));
    const Certificate root = certify(key.get(), "Root", key.get(), "Root", authority);
    const Certificate leaf = certify(key.get(), "Leaf", key.get(), "Root", endEntity);
    const Trust signer = Trust::forSigner({leaf});

    EXPECT_TRUE(signer.evaluate(TrustAnchors::only({root})));
    // Root and leaf both last a day, so two days ahead both have run out.
    EXPECT_EQ(signer.evaluate(TrustAnchors::only({root}), QDateTime::currentDateTimeUtc().addDays(2)),
              std::unexpected(TrustError::expired));
    EXPECT_EQ(signer.evaluate(TrustAnchors::only({root}), QDateTime::fromSecsSinceEpoch(1)),
              std::unexpected(TrustError::notYetValid));
    EXPECT_EQ(Trust::forSigner({}).evaluate(), std::unexpected(TrustError::noCertificates));
}

TEST(SignerTrustTest, TheLeafMustBeAnEndEntityAllowedToSignAndEachAuthorityWithinItsPathLength)
{
    const Key rootKey(EVP_EC_gen("P-256"));
    const Key upperKey(EVP_EC_gen("P-256"));
    const Key lowerKey(EVP_EC_gen("P-256"));
    const Key leafKey(EVP_EC_gen("P-256"));
    // Marks the leaf as an end entity first, so that a case differs from the accepted "end entity"
    // one by the added usage alone.
    const auto withEndEntity = [](std::vector<Extension> extensions) {
        extensions.insert(extensions.begin(), endEntity.front());
        return extensions;
    };
    const Certificate root = certify(rootKey.get(), "Root", rootKey.get(), "Root", authority);
    const auto leafUnder = [&](const char* issuer, EVP_PKEY* signer, const std::vector<Extension>& extensions) {
        return certify(leafKey.get(), "Leaf", signer, issuer, extensions);
    };
    const auto leaf = [&](const std::vector<Extension>& extensions) {
        return CertificateChain{leafUnder("Root", rootKey.get(), extensions)};
    };
    // Builds the chain from the top down, putting each new certificate in front, so that it ends
    // up leaf first: Leaf, Lower, Upper, or Leaf, Upper without the lower authority. The root is
    // returned apart from it, to serve as anchor and not as something presented.
    const auto underAuthorities = [&](const char* rootConstraints, const char* upperConstraints, bool withLower) {
        // This has the name and key of `root` but its own constraints, which is why each case
        // carries the anchor it is to be judged by.
        const Certificate constrainedRoot =
            certify(rootKey.get(), "Root", rootKey.get(), "Root", {{NID_basic_constraints, rootConstraints}});
        CertificateChain chain{
            certify(upperKey.get(), "Upper", rootKey.get(), "Root", {{NID_basic_constraints, upperConstraints}})};
        if (withLower)
            chain.insert(chain.begin(), certify(lowerKey.get(), "Lower", upperKey.get(), "Upper", authority));
        const char* issuer = withLower ? "Lower" : "Upper";
        chain.insert(chain.begin(), leafUnder(issuer, withLower ? lowerKey.get() : upperKey.get(), endEntity));
        return std::pair(chain, constrainedRoot);
    };

    struct Case {
        const char* label;
        CertificateChain presented;
        bool passes;
        Certificate anchor;
    };
    // A path length counts the authorities below a certificate and leaves out the leaf. Upper with
    // 0 may therefore issue Leaf directly, but with Lower in between there is 1 authority below
    // it, which needs a path length of 1.
    const auto [twoBelowRoot, rootAnchor] = underAuthorities("critical,CA:TRUE", "critical,CA:TRUE,pathlen:0", false);
    const auto [lowerBelowPathLength0, sameRoot] =
        underAuthorities("critical,CA:TRUE", "critical,CA:TRUE,pathlen:0", true);
    const auto [lowerBelowPathLength1, rootOfThree] =
        underAuthorities("critical,CA:TRUE", "critical,CA:TRUE,pathlen:1", true);
    // The anchor's own constraint counts too: Upper is 1 authority below a root that allows 0.
    const auto [belowRootOfPathLength0, rootOfPathLength0] =
        underAuthorities("critical,CA:TRUE,pathlen:0", "critical,CA:TRUE", false);
    // A leaf without key usage or extended key usage is unrestricted. Where they are present, the
    // cases accept a key usage with digitalSignature and an extended one that includes any
    // purpose. Two refused leaves do have digitalSignature, and fail because CA:TRUE or
    // keyCertSign makes them authorities.
    const std::vector<Case> cases{
        {"end entity", leaf(endEntity), true, root},
        {"no extensions", leaf({}), true, root},
        {"signing key usage", leaf(withEndEntity({{NID_key_usage, "critical,digitalSignature"}})), true, root},
        {"any purpose", leaf(withEndEntity({{NID_ext_key_usage, "anyExtendedKeyUsage"}})), true, root},
        {"servers and any purpose", leaf(withEndEntity({{NID_ext_key_usage, "serverAuth,anyExtendedKeyUsage"}})), true,
         root},
        {"authority", leaf(authority), false, root},
        {"authority whose key usage leaves out certificate signing",
         leaf({{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,digitalSignature"}}), false,
         root},
        {"certificate signing without basic constraints", leaf({{NID_key_usage, "digitalSignature,keyCertSign"}}),
         false, root},
        {"key agreement only", leaf(withEndEntity({{NID_key_usage, "critical,keyAgreement"}})), false, root},
        {"non-repudiation only", leaf(withEndEntity({{NID_key_usage, "nonRepudiation"}})), false, root},
        {"servers only", leaf(withEndEntity({{NID_ext_key_usage, "serverAuth"}})), false, root},
        {"clients and mail", leaf(withEndEntity({{NID_ext_key_usage, "clientAuth,emailProtection"}})), false, root},
        {"the root itself", {root}, false, root},
        {"under an authority of path length 0", twoBelowRoot, true, rootAnchor},
        {"two authorities under path length 0", lowerBelowPathLength0, false, sameRoot},
        {"two authorities under path length 1", lowerBelowPathLength1, true, rootOfThree},
        {"an authority under a root of path length 0", belowRootOfPathLength0, false, rootOfPathLength0},
    };
    for (const auto& [label, presented, passes, anchor] : cases) {
        const auto path = Trust::forSigner(presented).evaluate(TrustAnchors::only({anchor}));
        EXPECT_EQ(path.has_value(), passes) << label;
        // Asking for the error of a path that was found is undefined, so a case that wrongly
        // passes is reported only by the check above.
        if (!passes && !path) {
            EXPECT_EQ(path.error(), TrustError::invalidChain) << label;
        }
    }
}

TEST_F(TrustTest, OnlyTheGivenAnchorsCount)
{
    const std::vector extra{root(SandboxRoot::private_)};
    const Trust publicServer = server(ServerCertificate::trusted);
    const Trust privateServer = server(ServerCertificate::privateRoot);

    EXPECT_EQ(privateServer.evaluate(TrustAnchors::only(extra)).value().back(), extra.front());
    EXPECT_EQ(publicServer.evaluate(TrustAnchors::only(extra)), std::unexpected(TrustError::unknownRoot));
    // An empty list means that nothing is trusted, not that the system's anchors step in.
    EXPECT_FALSE(publicServer.evaluate(TrustAnchors::only({})));
    EXPECT_TRUE(privateServer.evaluate(TrustAnchors::systemAnd(extra)));
    EXPECT_TRUE(publicServer.evaluate(TrustAnchors::systemAnd(extra)));
    EXPECT_EQ(privateServer.evaluate(), std::unexpected(TrustError::unknownRoot));
}

TEST(TrustStrengthTest, EveryRsaKeyOfThePathHasAtLeast2048Bits)
{
    // OpenSSL's security level rounds an RSA key's strength, and counts 1963 bits and more as 112.
    std::map<int, Key> keys;
    // 1963 and 2047 would pass OpenSSL's own level, so only a count of the bits can refuse them.
    // The keys are made once and shared by all rows, as generating RSA keys is slow.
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
    // Each refused row has exactly one RSA key that is too short, placed in turn at the root, the
    // intermediate and the leaf, so a check that overlooks one position lets a row through.
    // Elliptic keys are not held to the number: P-256 has far fewer than 2048 bits and passes.
    for (const auto [rootBits, intermediateBits, leafBits, passes] :
         {Case{2048, 2048, 2048, true}, Case{2048, 0, 0, true}, Case{2047, 0, 0, false}, Case{1963, 0, 0, false},
          Case{1024, 0, 0, false}, Case{2048, 2047, 0, false}, Case{2048, 1963, 2048, false},
          Case{2048, 1024, 0, false}, Case{2048, 0, 2047, false}, Case{2048, 2048, 1963, false},
          Case{2048, 0, 1024, false}}) {
        const Certificate root = certify(key(rootBits), "Root", key(rootBits), "Root", authority);
        const Certificate intermediate =
            certify(key(intermediateBits), "Intermediate", key(rootBits), "Root", authority);
        const Certificate leaf = certify(key(leafBits), "Leaf", key(intermediateBits), "Intermediate", endEntity);

        const auto path = Trust::forSigner({leaf, intermediate}).evaluate(TrustAnchors::only({root}));
        EXPECT_EQ(path.has_value(), passes) << rootBits << " " << intermediateBits << " " << leafBits;
        if (!path) {
            EXPECT_EQ(path.error(), TrustError::invalidChain);
        }
    }

    // Nor when the leaf itself is the anchor, and the path has nothing else.
    for (const int bits : {2047, 2048}) {
        EVP_PKEY* alone = keys.at(bits).get();
        // It signs itself yet is marked as an end entity, since a signer's leaf that is an
        // authority would be refused whatever its key size.
        const Certificate selfSigned = certify(alone, "Alone", alone, "Alone", endEntity);
        EXPECT_EQ(Trust::forSigner({selfSigned}).evaluate(TrustAnchors::only({selfSigned})).has_value(), bits == 2048);
    }
}

TEST_F(TrustTest, ARootThatThePeerSendsAlongIsNoAnchor)
{
    // The chain is complete up to its self-signed root, so the only thing amiss is that this root
    // comes from the peer and is not among the anchors.
    const CertificateChain presented{chain(ServerCertificate::unknownRoot).front(), root(SandboxRoot::unknown)};

    EXPECT_EQ(Trust::forServer(presented, sandbox.host("echo")).evaluate(), std::unexpected(TrustError::unknownRoot));
}

} // namespace
} // namespace parvelo::crypto
