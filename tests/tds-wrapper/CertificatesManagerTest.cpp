/*
 * Tests how certificates shipped in a payload file and certificates downloaded later are stored,
 * chosen between and reported. The fixture keeps both in one temporary folder and builds a new
 * manager for each step, so a step sees of the earlier ones just what they left in files. `ship`
 * writes the payload, `serve` scripts a download at the sandbox and returns the request for it,
 * and `update` runs the requests and waits for their failures. A last test checks the PEM decoder
 * alone.
 */
#include "tds-wrapper/certificates/CertificatesManager.h"

#include "platform/core/encoding/Hex.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/Certificate.h"
#include "platform/crypto/Digest.h"
#include "platform/net/HttpSession.h"
#include "platform/store/Files.h"
#include "tds-wrapper/certificates/PEMDecoder.h"
#include "tds-wrapper/download/DownloadFailure.h"
#include "tds-wrapper/download/StatusCodeValidator.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace parvelo::tds_wrapper {
namespace {

using namespace std::chrono_literals;
using enum CertificateType;
using Code = TDSWrapperError::Code;
using testing::ElementsAre;

// Throws on text that is not a certificate, so it is meant for the sandbox's own certificates
// alone.
QByteArray derOf(const QByteArray& pem)
{
    return crypto::Certificate::fromPem(pem).value().der();
}

// One payload entry that is in order; a test spoils a single field with `set`. By default both
// types name the same file, shipped.pem, so a root and a public key make a pair of one
// certificate.
Json::Object entry(CertificateType type, const QString& fingerprint = "shipped")
{
    return {{"directoryServerID", "A1"},
            {"type", type},
            {"filename", "shipped"},
            {"fileExtension", "pem"},
            {"notAfterDate", "2020-05-01 12:00:00+03:00"},
            {"algorithm", "ec"},
            {"sha256Fingerprint", fingerprint}};
}

class CertificatesManagerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store::writeFileAtomically(folder.filePath("shipped.pem"), shippedPem)); }

    // Writes the payload anew rather than adding to it: an entry left out of a later call is no
    // longer shipped.
    void ship(const std::vector<Json::Object>& entries)
    {
        const Json payload = Json::Object{{"payloads", entries}};
        ASSERT_TRUE(store::writeFileAtomically(folder.filePath("Payload.json"), payload.serialize()));
    }

    // A new object over the same file each time, so that values reach the next manager through the
    // file.
    std::shared_ptr<store::UserDefaults> defaults() const
    {
        return std::make_shared<store::UserDefaults>(folder.filePath("defaults"));
    }

    /// Shares nothing but files with the managers before it, as after a restart.
    CertificatesManager launch(const QString& prefix = "prefix.") const
    {
        const CertificatesRepository repository({folder.path(), "Payload"}, {defaults(), prefix});
        // Done before the manager exists, so that a test sees the downloads already settled
        // against the payload it has just shipped.
        repository.reconcileReplacements();
        const CertificatesLoader loader(HTTPTransport(std::make_shared<net::HttpSession>(), 15s));
        return {repository, loader, DispatchQueue::serial("updating")};
    }

    // The counter gives each download a path of its own, "/1.pem", "/2.pem" and so on, so the
    // scripted answers of one test do not mix. The fingerprint is the caller's, which lets it
    // disagree with the body.
    CertificateUpdatingRequest serve(const QString& id, const QByteArray& body, const QString& fingerprint,
                                     int status = 200)
    {
        const QString path = QString("/%1.pem").arg(++m_servedFiles);
        sandbox.script("echo", {.path = path, .status = status, .body = body});
        const QDateTime notAfter(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
        return {dsPublicKey, id, CertificateAlgorithm::ec, notAfter, fingerprint, QUrl(sandbox.url("echo", path))};
    }

    // The fingerprint is taken over the DER bytes, not over the PEM text that is sent.
    CertificateUpdatingRequest serveGood(const QString& id)
    {
        return serve(id, freshPem, encodeHex(crypto::sha256(derOf(freshPem))));
    }

    UpdateFailures update(const std::vector<CertificateUpdatingRequest>& requests) const
    {
        std::optional<UpdateFailures> failures;
        // The manager is a temporary and gone after this statement, while its downloads still run;
        // the report has to come all the same. The callback writes to a local variable, so the
        // wait below must come before the return.
        launch().update(requests, DispatchQueue::main(), [&](const UpdateFailures& reported) {
            EXPECT_TRUE(isMainThread());
            // Catches a second report for the same update.
            EXPECT_FALSE(failures);
            failures = reported;
        });
        EXPECT_TRUE(test::waitUntil([&] { return failures.has_value(); }));
        return failures.value();
    }

    QByteArray publicKeyInUse(const QString& prefix = "prefix.") const
    {
        return launch(prefix).certificatesPair("A1").value().publicKey;
    }

    // Stays above the two certificates, whose initialisers ask it for them.
    test::Sandbox sandbox;
    QTemporaryDir folder;
    const QByteArray shippedPem = sandbox.rootPem();
    const QByteArray freshPem = sandbox.chainPem("echo");

private:
    int m_servedFiles = 0;
};

TEST_F(CertificatesManagerTest, OnlyTheCertificateThatWasAskedForIsStored)
{
    // Framed as PEM, so it gets through the decoder and is refused one step later, as no
    // certificate.
    const QByteArray junkPem = "-----BEGIN CERTIFICATE-----\nanVuaw==\n-----END CERTIFICATE-----";
    const auto good = serveGood("A1");
    // Two variants that are accepted as well: a fingerprint of the PEM file itself, in upper case
    // with colons, and an id that contains "&$*", which also separates type and id in the stored
    // keys.
    const auto goodByFile = serve("A2&$*x", freshPem, crypto::sha256(freshPem).toHex(':').toUpper());
    const auto missing = serve("B", "no", "", 404);
    const auto notPem = serve("C", "<html>", encodeHex(crypto::sha256("<html>")));
    const auto junk = serve("D", junkPem, encodeHex(crypto::sha256(junkPem)));
    // A sound certificate, but not the one that the fingerprint names.
    const auto swapped = serve("E", shippedPem, good.sha256Fingerprint);

    const UpdateFailures failures = update({good, goodByFile, missing, notPem, junk, swapped});

    const std::map<CertificateUpdatingRequest, Error> causes{
        {missing, StatusCodeValidator::Failure{404, StatusCodeValidator::validRange}},
        {notPem, PEMDecoder::Failure::givenDataIsNotInPEMFormat},
        {junk, DownloadFailure::notACertificate},
        {swapped, DownloadFailure::fingerprintMismatch},
    };
    // Six requests and four failures: the size shows that the two good ones are not reported.
    ASSERT_EQ(failures.size(), causes.size());
    for (const auto& [request, cause] : causes) {
        EXPECT_EQ(failures.at(request).code, Code::networkError);
        EXPECT_THAT(failures.at(request).underlyingErrors, ElementsAre(cause));
    }
    EXPECT_THAT(launch().checkCertificates(),
                ElementsAre(testing::Field(&CertificateState::directoryServerID, "A1"),
                            testing::Field(&CertificateState::directoryServerID, "A2&$*x")));
    // An update without requests still has to report, or the wait in `update` would fail.
    EXPECT_TRUE(update({}).empty());
}

TEST_F(CertificatesManagerTest, ADownloadIsStoredInItsFixedFormBesideForeignEntries)
{
    // Entries that cannot be read as certificates: a number, and JSON that breaks off. They have
    // to survive the download and stay out of the states.
    defaults()->set("prefix.certificatesDictionaryKey",
                    QVariantMap{{"dsRootCA&$*Z", 7}, {"dsRootCA&$*Y", QByteArray("{")}});
    const auto request = serveGood("A1");
    ASSERT_TRUE(update({request}).empty());

    const QVariantMap stored = defaults()->dictionary("prefix.certificatesDictionaryKey").value();
    // The two foreign entries and the new one.
    EXPECT_EQ(stored.size(), 3);
    // The stored form, which later launches have to read. The date counts seconds from the start
    // of 2001 in UTC, so the request's 2 January 2001 gives 86400.
    const Json expected = Json::Object{{"algorithm", Json::Object{{"ec", Json::Object{}}}},
                                       {"sha256Fingerprint", request.sha256Fingerprint},
                                       {"notAfterDate", 86400},
                                       {"data", QString(freshPem.toBase64())},
                                       {"url", request.url.toString()}};
    EXPECT_EQ(Json::parse(stored["dsPublicKey&$*A1"].toByteArray()).value(), expected);
    // No payload was shipped, so the download replaced nothing; that is kept as the text "null" in
    // place of a fingerprint.
    EXPECT_EQ(defaults()->dictionary("prefix.replacedFingerprintsKey"), (QVariantMap{{"dsPublicKey&$*A1", "null"}}));

    const auto states = launch().checkCertificates();
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(states[0].source, CertificateSource::remote(request.url));
    EXPECT_EQ(states[0].notAfterDate, request.notAfterDate);
}

TEST_F(CertificatesManagerTest, ADownloadHoldsUntilAnotherCertificateIsShipped)
{
    ship({entry(dsRootCA), entry(dsPublicKey, "first")});
    ASSERT_TRUE(update({serveGood("A1")}).empty());
    EXPECT_EQ(publicKeyInUse(), derOf(freshPem));
    EXPECT_EQ(launch().checkCertificates().size(), 2U);
    // Another prefix knows nothing of the download and still uses the shipped certificate.
    EXPECT_EQ(publicKeyInUse("prefix.test"), derOf(shippedPem));

    // A payload that no longer has the public key is not another certificate, so the download
    // stays in use.
    ship({entry(dsRootCA)});
    EXPECT_EQ(publicKeyInUse(), derOf(freshPem));

    // The fingerprint changes from "first", which the download replaced, to "second". The shipped
    // certificate wins again, and the note of what was replaced goes with the download.
    ship({entry(dsRootCA), entry(dsPublicKey, "second")});
    EXPECT_EQ(publicKeyInUse(), derOf(shippedPem));
    EXPECT_EQ(defaults()->dictionary("prefix.replacedFingerprintsKey"), QVariantMap());
}

TEST_F(CertificatesManagerTest, ADownloadThatReplacedNothingYieldsToAShippedCertificate)
{
    // Nothing is shipped yet, so there is no fingerprint that a later shipped certificate could
    // match.
    ASSERT_TRUE(update({serveGood("A1")}).empty());
    ship({entry(dsRootCA), entry(dsPublicKey)});
    EXPECT_EQ(publicKeyInUse(), derOf(shippedPem));
}

TEST_F(CertificatesManagerTest, APairNamesWhatIsWrongWithIt)
{
    // Gives "<code> <message>" of the error, or an empty string where the pair is found after all.
    const auto failure = [&](const std::vector<Json::Object>& entries) {
        ship(entries);
        const auto pair = launch().certificatesPair("A1");
        return pair ? QString() : QString("%1 %2").arg(static_cast<int>(pair.error().code)).arg(pair.error().message);
    };
    const QString root =
        "type: dsRootCA, directoryServerID: A1, sha256Fingerprint: shipped, algorithm: ec, source: bundle";

    EXPECT_EQ(failure({}), "22 Could not find certificate \"type: dsRootCA, directoryServerID: A1\"");
    // An entry whose file is absent is reported just as an entry that is not there.
    EXPECT_EQ(failure({entry(dsRootCA), entry(dsPublicKey).set("filename", "absent")}),
              "22 Could not find certificate \"type: dsPublicKey, directoryServerID: A1\"");
    EXPECT_TRUE(failure({entry(dsRootCA), entry(dsPublicKey).set("algorithm", "rsa")})
                    .startsWith("1 Algorithm mismatch of certificates \"" + root + "\" & \""));
    // Here the file exists but is the JSON payload, not a certificate, which has a code of its
    // own: 23 instead of 22.
    EXPECT_EQ(failure({entry(dsRootCA).set("filename", "Payload").set("fileExtension", "json"), entry(dsPublicKey)}),
              "23 Could not extract der-encoded data from certificate\"" + root + '"');
}

TEST_F(CertificatesManagerTest, OneBadEntryVoidsThePayloadFile)
{
    // Two entries for the same type and server: the later one replaces the earlier, which leaves
    // two states of three entries. 12:00 at +03:00 is 09:00 in UTC, so the differently written
    // dates are equal.
    ship({entry(dsRootCA, "earlier"), entry(dsRootCA, "later").set("notAfterDate", "2020-05-01 09:00:00Z"),
          entry(dsPublicKey)});
    const auto states = launch().checkCertificates();
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[1].sha256Fingerprint, "later");
    EXPECT_EQ(states[0].notAfterDate, states[1].notAfterDate);

    // Each breaks one field: a "T" in place of the space, no time zone, a fraction of a second,
    // the wrong case in two names, and null for text.
    const std::vector<JsonMember> faults{
        {"notAfterDate", "2020-05-01T09:00:00Z"},
        {"notAfterDate", "2020-05-01 09:00:00"},
        {"notAfterDate", "2020-05-01 09:00:00.5Z"},
        {"type", "dsrootca"},
        {"algorithm", "EC"},
        {"filename", nullptr},
    };
    for (const auto& [key, value] : faults) {
        // The root entry is in order each time, yet it has to disappear together with the bad one.
        ship({entry(dsRootCA), entry(dsPublicKey).set(key, value)});
        EXPECT_TRUE(launch().checkCertificates().empty()) << value.serialize().toStdString();
    }
}

TEST(PEMDecoderTest, DecodesOnlyTheFirstBlock)
{
    const QByteArray begin = "-----BEGIN CERTIFICATE-----";
    const QByteArray end = "-----END CERTIFICATE-----";

    // The text before the block is skipped, and the line breaks inside are dropped, so "b2" and
    // "5l" join to "b25l", which is "one". The second block is not read, though it starts right
    // after the first.
    EXPECT_EQ(PEMDecoder::decode("Subject\n" + begin + "\r\nb2\r\n5l\n" + end + begin + "dHdv" + end).value(), "one");
    // Nothing at all, a block without an end, markers in the wrong order, and five base64
    // characters, which is no multiple of four.
    for (const QByteArray& text : {QByteArray(), begin + "b25l", end + "b25l" + begin, begin + "b25lb" + end})
        EXPECT_FALSE(PEMDecoder::decode(text)) << text.toStdString();
}

} // namespace
} // namespace parvelo::tds_wrapper
