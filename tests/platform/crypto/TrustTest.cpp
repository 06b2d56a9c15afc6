#include "platform/crypto/Trust.h"

#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace parvelo::crypto {
namespace {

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

TEST_F(TrustTest, ARootThatThePeerSendsAlongIsNoAnchor)
{
    const CertificateChain presented{chain(ServerCertificate::unknownRoot).front(), root(SandboxRoot::unknown)};

    EXPECT_EQ(Trust::forServer(presented, sandbox.host("echo")).evaluate(), std::unexpected(TrustError::unknownRoot));
}

} // namespace
} // namespace parvelo::crypto
