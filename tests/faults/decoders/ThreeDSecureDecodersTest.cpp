/*
 * Hands `expectSurvival` tables of rows, each with a name, a sample and a reader that tells
 * whether given bytes were accepted. For the messages and envelopes, the fixture first runs an
 * authentication against the sandbox, so that the samples are made with the keys and transaction
 * IDs that the readers then use. Some readers also check what they accept: a decrypted text must
 * equal the original, and signed content must keep its header and payload. The certificate rows go
 * through new key containers, and the storage rows need no fixture.
 */
#include "kits/acquiring/api/encryption/RSAEncryptor.h"
#include "platform/core/encoding/Base64.h"
#include "platform/crypto/Certificate.h"
#include "platform/crypto/jose/EcPublicKey.h"
#include "tds-wrapper/certificates/PEMDecoder.h"
#include "tds-wrapper/storage/CertificateFilePayload.h"
#include "tds-wrapper/storage/PersistingModel.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tds/exchange/CReqSendingResult.h"
#include "tds/exchange/ChallengeContext.h"
#include "tds/keys/AcsSignedContent.h"
#include "tds/keys/KeysContainer.h"
#include "tds/screens/html/ChallengePages.h"
#include "tds/screens/native/InformationText.h"
#include "tests/faults/decoders/Decoder.h"
#include "tests/support/Sandbox.h"
#include "tests/support/tds/SandboxDirectory.h"

namespace parvelo::test {

namespace {

using namespace tds;

constexpr auto sdkReferenceNumber = "reference";

/// A transaction whose content key has been agreed with the sandbox's ACS.
class ThreeDSecureDecodersTest : public testing::Test {
protected:
    // The steps depend on each other: the encrypted device data goes into the transaction, the
    // directory answers that transaction, and the answer's signed content is what `keys` verifies.
    // An `ASSERT_TRUE` that fails here also keeps the test body from running, so the tests may use
    // the key and `signedContent` unchecked.
    void SetUp() override
    {
        ASSERT_TRUE(keys.getSdkEphemeralPublicKey());
        const QString deviceData = keys.encryptDeviceInfo(Json(collectDeviceInfo("ru_RU")).serialize()).value();
        const auto transaction = std::make_shared<ChallengeTransaction>(deviceData, sdkReferenceNumber, keys, nullptr);
        context.sdkTransID = transaction->getAuthenticationRequestParameters()->getSDKTransactionID();
        context.challengeParameters = directory.authenticate(*transaction);
        signedContent = context.challengeParameters.getAcsSignedContent()->toUtf8();
        ASSERT_TRUE(keys.verifyAcsSignedContent(signedContent, sdkReferenceNumber));
    }

    // Builds a response with the transaction IDs that `receive` passes along in `context`.
    // `members` has to be valid JSON, since `value()` throws otherwise; "{}" adds nothing to the
    // common head.
    QByteArray cRes(const QByteArray& members) const
    {
        const Json head = Json::Object{
            {"threeDSServerTransID", *context.challengeParameters.get3DSServerTransactionId()},
            {"acsTransID", *context.challengeParameters.getAcsTransactionId()},
            {"sdkTransID", context.sdkTransID},
            {"acsCounterAtoS", "000"},
            {"messageType", "CRes"},
            {"messageVersion", "2.1.0"},
            {"challengeCompletionInd", "N"},
        };
        return head.merged(Json::parse(members).value()).serialize();
    }

    /// Both directions use one key.
    QByteArray encrypted(const QByteArray& message) const { return keys.encryptCReq(message, "kid").value(); }

    CReqSendingResult receive(const QByteArray& body) const
    {
        const auto result = CReqSendingResult::read({.body = body}, keys, context);
        // Exactly one of the two must hold: either there is a response and the description is
        // empty, or there is none and the description says why.
        EXPECT_NE(result.cres.has_value(), !result.errorDescription.isEmpty());
        // The reply is built only to run that code over whatever was read; its text is dropped.
        if (result.erro)
            std::ignore = result.erro->makeErrorMessage();
        return result;
    }

    // The message is encrypted after it has been altered, so the changes reach the parsing of its
    // fields instead of being stopped at decryption. True needs a response that also yields native
    // text or HTML pages.
    bool show(const QByteArray& message) const
    {
        const auto response = receive(encrypted(message)).cres;
        return response && (informationText(*response, nullptr) || ChallengePages::decode(*response));
    }

    /// Whatever passes must be what the ACS signed.
    bool verify(const QByteArray& jws) const
    {
        const auto content =
            AcsSignedContent::verify(jws, [this] { return DirectoryServerCerts(certs).rootCertificate(); });
        if (content) {
            // Only the first two parts, header and payload, are compared. The third, the
            // signature, may be spelled differently and still pass.
            EXPECT_EQ(jws.split('.').first(2), signedContent.split('.').first(2));
        }
        return content.has_value();
    }

    // Members are initialised in this order, and each needs the one before: `directory` uses
    // `sandbox`, `certs` come from `directory`, and `keys` are built from `certs`.
    Sandbox sandbox;
    SandboxDirectory directory{sandbox};
    const TransactionCerts certs = directory.getCerts(SandboxDirectory::ecServerID).value();
    KeysContainer keys{certs};
    ChallengeContext context;
    QByteArray signedContent;
};

/// A compact message's header as JSON.
QByteArray headerOf(const QByteArray& compact)
{
    return decodeBase64Url(compact.split('.').first()).value();
}

// Lets a reader of whole compact messages be fed a bare header. For "aaa.bbb.ccc" the kept rest is
// ".bbb.ccc", and the header "{}" is read as "e30.bbb.ccc", so changes land in the header's JSON
// and not in its encoding. `compact` must contain a dot.
Read withHeaderIn(const QByteArray& compact, Read read)
{
    return [rest = compact.sliced(compact.indexOf('.')), read](const QByteArray& header) {
        return read(encodeBase64Url(header).toLatin1() + rest);
    };
}

TEST_F(ThreeDSecureDecodersTest, Messages)
{
    constexpr auto select = R"({"acsUiType": "02", "challengeInfoHeader": "h", "challengeInfoLabel": "l",
        "challengeInfoText": "t", "submitAuthenticationLabel": "s", "challengeSelectInfo": [{"sms": "SMS"}],
        "psImage": {"medium": "https://a.example/m", "high": "https://a.example/h", "extraHigh": "https://a.example/x"},
        "messageExtension": [{"name": "n", "id": "i", "criticalityIndicator": false, "data": {"k": "v"}}]})";
    const auto showScreen = [this](const QByteArray& message) { return show(message); };
    // The error message goes to `receive` as plain JSON, unlike the two screens, which `show`
    // encrypts first.
    expectSurvival({
        {"select", cRes(select), showScreen},
        {"page", cRes(R"({"acsUiType": "05", "acsHTML": "PHA-0Y88L3A-"})"), showScreen},
        {"error", R"({"messageType": "Erro", "errorCode": "403", "errorDescription": "d", "acsTransID": "a"})",
         [this](const QByteArray& body) { return receive(body).receivedError; }},
    });
}

TEST_F(ThreeDSecureDecodersTest, EncryptedAndSignedEnvelopes)
{
    const QByteArray plaintext = cRes("{}");
    const QByteArray jwe = encrypted(plaintext);
    const auto decrypt = [&](const QByteArray& compact) {
        const auto decrypted = keys.decryptCRes(compact);
        // A refusal falls back to `plaintext` and so compares equal; the check can fail only when
        // decryption succeeds with other content.
        EXPECT_EQ(decrypted.value_or(plaintext), plaintext);
        return decrypted.has_value();
    };
    const auto verifyJws = [this](const QByteArray& compact) { return verify(compact); };
    const auto readKey = [](const QByteArray& jwk) {
        // Text that isn't JSON becomes a default `Json`, so `fromJwk` gets to answer for it too.
        return crypto::EcPublicKey::fromJwk(Json::parse(jwk).value_or(Json())).has_value();
    };
    expectSurvival({
        {"JWE", jwe, decrypt},
        {"JWE header", headerOf(jwe), withHeaderIn(jwe, decrypt)},
        {"JWS", signedContent, verifyJws},
        {"JWS header", headerOf(signedContent), withHeaderIn(signedContent, verifyJws)},
        {"JWK", keys.getSdkEphemeralPublicKey()->toUtf8(), readKey},
    });
}

bool readPem(const QByteArray& pem)
{
    const auto certificate = crypto::Certificate::fromPem(pem);
    // An accepted certificate must also stand having its expiry and key hash read, whatever
    // `PEMDecoder` then says of the same bytes.
    if (certificate)
        std::ignore = std::tuple(certificate->notAfter(), certificate->spkiSha256());
    return tds_wrapper::PEMDecoder::decode(pem) && certificate;
}

Read encryptingFor(const TransactionCerts& certs)
{
    return [certs](const QByteArray& der) {
        // Each call changes its own copy, so one damaged certificate doesn't carry over into the
        // next call, and the other certificates stay as they were.
        TransactionCerts damaged = certs;
        damaged.deviceInfoEncCertDerBytes = der;
        return KeysContainer(damaged).encryptDeviceInfo("{}").has_value();
    };
}

bool encryptCard(const QByteArray& terminalKey)
{
    // The rows supply the key as raw bytes, while `createPublicKey` is given Base64 text; encoding
    // here puts the changes in the key itself.
    const auto key = acquiring::RSAEncryptor::createPublicKey(encodeBase64(terminalKey));
    return key && acquiring::RSAEncryptor::encrypt("PAN=1", *key);
}

TEST_F(ThreeDSecureDecodersTest, CertificatesAndKeys)
{
    const TransactionCerts rsaCerts = directory.getCerts(SandboxDirectory::rsaServerID).value();
    // The RSA certificate's public key doubles as the sample terminal key.
    const QByteArray rsaKey = crypto::Certificate::fromDer(rsaCerts.deviceInfoEncCertDerBytes)->subjectPublicKeyInfo();
    expectSurvival({
        {"PEM", sandbox.rootPem(), readPem},
        {"EC certificate", certs.deviceInfoEncCertDerBytes, encryptingFor(certs)},
        {"RSA certificate", rsaCerts.deviceInfoEncCertDerBytes, encryptingFor(rsaCerts)},
        {"terminal key", rsaKey, encryptCard},
    });
}

TEST(CertificateStoreDecodersTest, StoredFiles)
{
    using tds_wrapper::PersistingModel;
    constexpr auto payloads = R"({"payloads": [{"type": "dsRootCA", "directoryServerID": "A1", "filename": "root",
        "fileExtension": "pem", "notAfterDate": "2031-01-01 00:00:00+03:00", "algorithm": "ec", "sha256Fingerprint": "ab"}]})";
    constexpr auto stored = R"({"algorithm": {"rsa": {}}, "sha256Fingerprint": "ab", "notAfterDate": 946684800,
        "data": "cGVt", "url": "https://a.example/c"})";
    // An empty map counts as a refusal of the payload file, while the stored certificate is also
    // put through `expectRoundTrip`.
    expectSurvival({
        {"payload file", payloads,
         [](const QByteArray& file) { return !tds_wrapper::decodeCertificateFilesMap(file).empty(); }},
        {"stored certificate", stored, record<PersistingModel>(expectRoundTrip<PersistingModel>)},
    });
}

} // namespace

} // namespace parvelo::test
