/*
 * Runs whole challenges against the sandbox's ACS, with fake screens, a recording receiver and
 * manual time. `start` makes a new transaction, authenticates it and begins the challenge;
 * `reachScreen` waits for a CRes to be shown; the test then acts as the cardholder and reads the
 * end from the receiver. Switches and scripts at the sandbox spoil single answers, and the
 * requests and errors it has received are compared afterwards. After each test the fixture also
 * checks that the transaction has been let go.
 */
#include "platform/core/encoding/Compression.h"
#include "platform/net/HttpRequest.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/configuration/ConfigParameters.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tds/errors/SdkError.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/tds/FakePresentation.h"
#include "tests/support/tds/RecordingReceiver.h"
#include "tests/support/tds/SandboxDirectory.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <limits>

namespace parvelo::tds {

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t timeoutMinutes = 5;

// The same address for each size, so that it does not matter which one is picked.
QJsonObject logoAt(const QString& url)
{
    return {{"medium", url}, {"high", url}, {"extraHigh", url}};
}

class ChallengeTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(sandbox.refusals(), QStringList());
        // A test may have released the transaction already; an empty pointer counts as expired, so
        // this second call returns at once.
        EXPECT_TRUE(release());
    }

    // Replaces the screens, the receiver and the transaction, so that nothing of an earlier
    // challenge in the same test is counted. Code that kept one of the old pointers still looks at
    // the earlier challenge.
    ChallengeParameters authenticate(std::int64_t firstCounter = 0)
    {
        screens = std::make_shared<FakePresentation>();
        receiver = std::make_shared<test::RecordingReceiver>();
        const KeysContainer keys(directory->getCerts(test::SandboxDirectory::ecServerID).value());
        const QString deviceData = keys.encryptDeviceInfo(Json(collectDeviceInfo("ru_RU")).serialize()).value();
        transaction = std::make_shared<ChallengeTransaction>(deviceData, ConfigParameters().sdkReferenceNumber(), keys,
                                                             screens, firstCounter);
        // Kept apart, since a test may let go of the transaction before it compares the id.
        sdkTransID = transaction->getAuthenticationRequestParameters()->getSDKTransactionID();
        return directory->authenticate(*transaction);
    }

    void start(std::int64_t timeout = timeoutMinutes, std::int64_t firstCounter = 0)
    {
        const auto parameters = authenticate(firstCounter);
        transaction->doChallenge(parameters, receiver, timeout);
    }

    [[nodiscard]] bool reachScreen(std::size_t number = 1)
    {
        // An end stops the wait too, so a challenge that breaks off fails at once instead of using
        // up the time. The number then has to match exactly: with one screen and an end,
        // `reachScreen(2)` is false.
        return test::waitUntil([&] { return screens->shown.size() >= number || !receiver->ends.isEmpty(); })
               && screens->shown.size() == number;
    }

    /// True once nothing holds the transaction, so that no answer can be left to act on.
    [[nodiscard]] bool release()
    {
        const std::weak_ptr<Transaction> released = std::exchange(transaction, nullptr);
        return test::waitUntil([&] { return released.expired(); });
    }

    // Asks the sandbox anew at each call. The lists grow over all challenges of one test, which is
    // why tests with loops count on.
    QJsonArray received(const QString& kind) const { return sandbox.state("acs")[kind].toArray(); }

    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    test::ManualTime time;
    std::shared_ptr<test::SandboxDirectory> directory = std::make_shared<test::SandboxDirectory>(sandbox);
    std::shared_ptr<FakePresentation> screens;
    std::shared_ptr<test::RecordingReceiver> receiver;
    std::shared_ptr<ChallengeTransaction> transaction;
    QString sdkTransID;
};

TEST_F(ChallengeTest, ATextChallengeRunsToItsEndThoughTheHostLetsGo)
{
    // The largest number of minutes there is: turning it into a smaller unit must not overflow
    // into a timeout that is due early. The 24 hours below would bring such a timeout out.
    start(std::numeric_limits<std::int64_t>::max());
    // From here on the test holds no share, so the challenge has to keep itself alive until its
    // end.
    transaction.reset();
    ASSERT_TRUE(reachScreen());
    EXPECT_EQ(screens->shown[0].challengeInfoHeader, "Подтвердите покупку");
    // Images of different sizes show that each logo was loaded from its own address.
    EXPECT_NE(screens->logos.issuerImage.value().size(), screens->logos.psImage.value().size());

    time.advance(24h);
    screens->actions->resendChallenge();
    // Set while a request is out and taken back once its answer is there, which the next lines
    // check.
    EXPECT_TRUE(screens->isAwaitingAnswer);
    ASSERT_TRUE(reachScreen(2));
    EXPECT_FALSE(screens->isAwaitingAnswer);
    screens->actions->sendChallengeData("1234");

    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    EXPECT_EQ(receiver->sdkTransactionID, sdkTransID.toLower());
    EXPECT_EQ(screens->dismissals, 1);
    const QJsonArray creqs = received("creqs");
    ASSERT_EQ(creqs.size(), 3);
    EXPECT_EQ(creqs[0].toObject().size(), 6);
    // The counter starts at 000 and rises with each request: the opening one, the resend and the
    // code make 000, 001 and 002.
    EXPECT_EQ(creqs[0]["sdkCounterStoA"], "000");
    EXPECT_EQ(creqs[1]["resendChallenge"], "Y");
    EXPECT_EQ(creqs[2]["sdkCounterStoA"], "002");
}

TEST_F(ChallengeTest, EveryOtherKindIsPassedByItsOwnAction)
{
    // The lambdas read `transaction` through `this` when they are called, so each acts on the
    // transaction that `start` has made for its own turn.
    const std::vector<std::tuple<QString, UiType, std::function<void()>>> kinds{
        {"singleSelect", UiType::SINGLE_SELECT, [this] { transaction->sendChallengeData("kazan"); }},
        {"multiSelect", UiType::MULTI_SELECT, [this] { transaction->sendChallengeData("card,deposit"); }},
        {"oob", UiType::OOB, [this] { transaction->sendOobContinue(); }},
        {"html", UiType::HTML_OTHER, [this] { transaction->sendHtmlChallengeData("code=1234"); }},
    };
    sandbox.setSwitch("acs", "signature", "PS256");
    // Both switches stay on for the four kinds.
    sandbox.setSwitch("acs", "fault", "oddLayout");
    for (const auto& [kind, type, answer] : kinds) {
        SCOPED_TRACE(kind.toStdString());
        sandbox.setSwitch("acs", "kind", kind);
        start();
        ASSERT_TRUE(reachScreen());
        EXPECT_EQ(screens->shown[0].uiType(), type);
        answer();
        EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    }
}

TEST_F(ChallengeTest, AResponsePackedWithDeflateIsRead)
{
    sandbox.setSwitch("acs", "fault", "deflated");
    start();
    ASSERT_TRUE(reachScreen());
    EXPECT_EQ(screens->shown[0].challengeInfoHeader, "Подтвердите покупку");
    screens->actions->sendChallengeData("1234");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
}

/// Three digits number a thousand requests: the one that would need a fourth is not sent, and the ACS is told why.
/// The challenge begins a few numbers short of the end, where the ACS expects it to.
TEST_F(ChallengeTest, AChallengeEndsWhenItsCounterHasNoNumberLeft)
{
    constexpr qint64 firstCounter = 997;
    // 997, 998 and 999 are left, so three requests can be sent.
    constexpr qsizetype requests = 1000 - firstCounter;
    // Both actions would need number 1000. A resend ends with the protocol error; a cancel still
    // ends as cancelled for the host, though the ACS gets the same error 404.
    const std::vector<std::pair<std::function<void()>, QString>> lastActions{
        {[this] { screens->actions->resendChallenge(); },
         "protocolError 404: sdkCounterStoA has no number left for another request."},
        {[this] { screens->actions->sendCancel(); }, "cancelled"},
    };
    sandbox.setSwitch("acs", "firstCounter", firstCounter);
    qsizetype challenges = 0;
    for (const auto& [lastAction, end] : lastActions) {
        start(timeoutMinutes, firstCounter);
        // Runs twice: the opening request has brought the first screen with 997, and two resends
        // use up 998 and 999.
        for (qsizetype screen = 1; screen < requests; ++screen) {
            ASSERT_TRUE(reachScreen(screen));
            screens->actions->resendChallenge();
        }
        ASSERT_TRUE(reachScreen(requests));
        lastAction();
        EXPECT_EQ(receiver->awaitEnd(), end);
        // Waits until the transaction is gone, so that no request can still arrive while the lists
        // are read.
        ASSERT_TRUE(release());
        const QJsonArray creqs = received("creqs");
        // The list keeps the first challenge's requests: three after the first turn, six after the
        // second. The first request of this turn is thus the third from the end.
        ASSERT_EQ(creqs.size(), requests * ++challenges);
        EXPECT_EQ(creqs[creqs.size() - requests]["sdkCounterStoA"], "997");
        EXPECT_EQ(creqs.last()["sdkCounterStoA"], "999");
        ASSERT_EQ(received("erros").size(), challenges);
        EXPECT_EQ(received("erros").last()["errorCode"], "404");
    }
}

TEST_F(ChallengeTest, ARefusedSignedContentCausesNoRequest)
{
    const QString prefix = "runtimeError -1: Can not get acsUrlString from AcsSignedContent: ";
    const QString untrusted = "SecTrust cert chain validation fail.";
    const QString notValid = "AcsSignedContent JWS is not valid.";
    // Each field is the value of one switch at the ACS; an empty one is null. All four are set for
    // each row, so no fault is carried over to the next.
    struct Row {
        QString signature;
        QJsonValue fault;
        QJsonValue intermediate;
        QJsonValue x5cLength;
        QString message;
    };
    // Two messages tell the stages apart: `untrusted` where the chain of certificates is refused,
    // `notValid` where the content or its form is. Eleven certificates with a sound intermediate
    // fail as a chain, a thousand already as a form. Where the signature check has an error of its
    // own, its text is expected.
    const std::vector<Row> rows{
        {"RS256", {}, {}, {}, notValid},
        {"ES256", "foreignRoot", {}, {}, untrusted},
        {"ES256", "expired", {}, {}, untrusted},
        {"ES256", "sha1", {}, {}, untrusted},
        {"PS256", "shortKey", {}, {}, untrusted},
        {"ES256", "authoritySigner", {}, {}, untrusted},
        {"ES256", "contentAuthority", {}, {}, untrusted},
        {"ES256", "noSigningUsage", {}, {}, untrusted},
        {"PS256", "serverSigner", {}, {}, untrusted},
        {"ES256", "rootSigner", {}, {}, untrusted},
        {"ES256", {}, "pathTooLong", {}, untrusted},
        {"ES256", {}, "sound", 11, untrusted},
        {"ES256", {}, {}, 1000, notValid},
        {"ES256", "otherSdkKey", {}, {}, notValid},
        {"ES256",
         "criticalHeader",
         {},
         {},
         Error(crypto::JoseError::criticalExtensionNotUnderstood).localizedDescription()},
        {"ES256",
         "repeatedNestedMember",
         {},
         {},
         Error(crypto::JoseError::repeatedHeaderMember).localizedDescription()},
        {"ES256", "changedPayload", {}, {}, Error(crypto::JoseError::signatureInvalid).localizedDescription()},
        {"ES256", "repeatedPayloadMember", {}, {}, notValid},
        {"ES256", "plainAcsUrl", {}, {}, notValid},
        {"ES256", "acsUrlWithUser", {}, {}, notValid},
    };
    for (const auto& [signature, fault, intermediate, x5cLength, message] : rows) {
        sandbox.setSwitch("acs", "signature", signature);
        sandbox.setSwitch("acs", "signatureFault", fault);
        sandbox.setSwitch("acs", "intermediate", intermediate);
        sandbox.setSwitch("acs", "x5cLength", x5cLength);
        start();
        EXPECT_EQ(receiver->awaitEnd(), prefix + message) << fault.toString().toStdString();
    }
    // The address of the ACS is inside the signed content, so a refusal must come before any
    // connection is made to it, encrypted or plain.
    EXPECT_EQ(sandbox.traffic("acs").connections, 0);
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
}

TEST_F(ChallengeTest, TenCertificatesInTheSignersListAreTaken)
{
    sandbox.setSwitch("acs", "intermediate", "sound");
    // The upper limit: the table above refuses eleven with the same sound intermediate.
    sandbox.setSwitch("acs", "x5cLength", 10);
    start();
    ASSERT_TRUE(reachScreen());
    screens->actions->sendChallengeData("1234");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
}

TEST_F(ChallengeTest, IncompleteParametersAreNamed)
{
    authenticate();
    transaction->doChallenge({}, receiver, timeoutMinutes);
    EXPECT_EQ(receiver->awaitEnd(),
              "runtimeError -1: Can not get acsUrlString from AcsSignedContent: acsSignedContent is empty.");

    // Only the signed content is set, so the check before passes and the next one names what it
    // lacks.
    ChallengeParameters withoutIds;
    // This call also makes a new transaction and a new receiver, so the challenge below does not
    // run on the one that has just ended.
    withoutIds.setAcsSignedContent(authenticate().getAcsSignedContent().value());
    transaction->doChallenge(withoutIds, receiver, timeoutMinutes);
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Can not get init CReq data: tdssTransId is empty.");
}

TEST_F(ChallengeTest, AFaultyResponseIsReportedToTheAcsAndThenToTheHost)
{
    const QString unreadable = Error(crypto::JoseError::invalidCompactSerialization).localizedDescription();
    // Each row has the fault switch, the members to override in the CRes, the error code and its
    // detail. The counter shows how codes differ: "001" has the right form but is not the number
    // expected, which gives 302, while "-0", "0" and "0000" are not three digits and give 203. A
    // member set to null counts as absent, 201.
    const std::vector<std::tuple<QJsonValue, QJsonObject, QString, QString>> cases{
        {"repeatedMember", {}, "204", "acsUiType"},
        {"plainJson", {}, "302", unreadable},
        {"emptyBody", {}, "302", unreadable},
        {"noBody", {}, "101", "Invalid Message Type"},
        {"criticalHeader", {}, "302", Error(crypto::JoseError::criticalExtensionNotUnderstood).localizedDescription()},
        {"otherCompression", {}, "302", Error(crypto::JoseError::unsupportedCompression).localizedDescription()},
        {"repeatedNestedMember", {}, "302", Error(crypto::JoseError::repeatedHeaderMember).localizedDescription()},
        // Too long to read, packed or not: the element at fault is not read far enough to be named.
        {"deflateBomb", {}, "203", ""},
        {"deflated", {{"challengeInfoText", QString(15'000'000, u'x')}}, "203", ""},
        {{}, {{"challengeInfoText", QString(8'000'000, u'x')}}, "203", ""},
        {{}, {{"challengeInfoText", QString(351, u'x')}}, "203", "challengeInfoText"},
        {"changedTag", {}, "302", Error(crypto::JoseError::decryptionFailed).localizedDescription()},
        {"truncatedJson", {}, "203", ""},
        {{}, {{"challengeInfoText", 5}}, "203", "challengeInfoText"},
        {{}, {{"acsTransID", QJsonValue()}}, "201", ""},
        {{}, {{"psImage", QJsonObject{{"medium", "m"}}}}, "201", "psImage"},
        {{}, {{"challengeSelectInfo", QJsonArray{QJsonObject{{"key", 1}}}}}, "203", "challengeSelectInfo,0,key"},
        {{}, {{"messageType", "ARes"}}, "101", "Invalid Message Type"},
        {{}, {{"acsCounterAtoS", "001"}}, "302", "acsCounterAtoS"},
        {{}, {{"acsCounterAtoS", "-0"}}, "203", "acsCounterAtoS"},
        {{}, {{"acsCounterAtoS", "0"}}, "203", "acsCounterAtoS"},
        {{}, {{"acsCounterAtoS", "0000"}}, "203", "acsCounterAtoS"},
        {{}, {{"transStatus", "Y"}}, "203", "transStatus"},
    };
    qsizetype count = 0;
    for (const auto& [fault, members, code, detail] : cases) {
        // Both switches are set on each turn, so a row without a fault or without members clears
        // those of the row before.
        sandbox.setSwitch("acs", "fault", fault);
        sandbox.setSwitch("acs", "members", members);
        start();
        EXPECT_EQ(receiver->awaitEnd(), "protocolError " + code + ": " + detail);
        // A protocol error gives the id in upper case, while a completed challenge gives it in
        // lower case.
        EXPECT_EQ(receiver->sdkTransactionID, sdkTransID.toUpper());
        EXPECT_TRUE(screens->shown.empty());

        // Read without a further wait: the error has to be at the ACS by the time the host hears
        // of the end.
        const QJsonArray erros = received("erros");
        // Exactly one more error for each case, so none is posted twice.
        ASSERT_EQ(erros.size(), ++count);
        EXPECT_EQ(erros.last()["errorCode"], code);
        EXPECT_EQ(erros.last()["errorDetail"], detail);
        EXPECT_EQ(erros.last()["errorComponent"], "C");
        EXPECT_EQ(erros.last()["errorMessageType"], "CRes");
    }
}

TEST_F(ChallengeTest, TheAcsOwnErrorIsNotPostedBack)
{
    // The error is understood both as plain JSON and encrypted like a CRes.
    for (const auto* fault : {"erro", "encryptedErro"}) {
        sandbox.setSwitch("acs", "fault", fault);
        start();
        EXPECT_EQ(receiver->awaitEnd(), "protocolError 403: The card's account is not reachable.");
    }
    // An error without a code or details still ends as a protocol error, with -2 and "No details"
    // in their place.
    sandbox.script("acs", {.status = 500, .body = R"({"messageType": "Erro"})"});
    start();
    EXPECT_EQ(receiver->awaitEnd(), "protocolError -2: No details");

    // A code that is a number instead of text makes the error unreadable, which turns the end into
    // a runtime error.
    sandbox.script("acs", {.status = 200, .body = R"({"messageType": "Erro", "errorCode": 403})"});
    start();
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Can not decode Erro from received data.");
    // Covers all four challenges: none of them may answer an error with an error.
    EXPECT_TRUE(received("erros").isEmpty());
}

TEST_F(ChallengeTest, AnUnknownStatusOrALostAnswerIsARuntimeError)
{
    start();
    ASSERT_TRUE(reachScreen());
    // The ACS handles the request and then the connection drops, so only the answer is lost.
    sandbox.script("acs", {.drop = test::Drop::afterHandling});
    transaction->sendChallengeData("1234");
    EXPECT_TRUE(receiver->awaitEnd().startsWith("runtimeError -1: "));
    // An hour is longer than both the wait for an answer and the five minutes of the challenge. A
    // timer left running would add a second end.
    time.advance(1h);
    EXPECT_EQ(receiver->ends.size(), 1);

    start();
    ASSERT_TRUE(reachScreen());
    // Switched on once the first screen is there, so that only the answer to the code carries it.
    // The lower case "y" is not taken for "Y".
    sandbox.setSwitch("acs", "members", QJsonObject{{"transStatus", "y"}});
    transaction->sendChallengeData("1234");
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Can not recognize transStatus. Got value y.");
    EXPECT_TRUE(received("erros").isEmpty());
}

TEST_F(ChallengeTest, ASilentAcsEndsTheChallengeOnceAfterTenSeconds)
{
    start();
    ASSERT_TRUE(reachScreen());
    sandbox.script("acs", {.held = true});
    transaction->sendChallengeData("1234");
    // The second request is the one with the code, after the opening one. Time must not move
    // before it has arrived, or the ten seconds might not be counting yet.
    ASSERT_TRUE(sandbox.waitForRequests("acs", "/challenge", 2));
    // 9.9 seconds change nothing; the further 0.1 completes the ten.
    time.advance(9900ms);
    EXPECT_EQ(screens->dismissals, 0);
    time.advance(100ms);
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError 402: Transaction timed-out.");
    EXPECT_EQ(received("erros").at(0)["errorCode"], "402");

    // The answer comes after the end and must neither add another end nor dismiss the screens
    // again.
    sandbox.release("acs");
    ASSERT_TRUE(release());
    EXPECT_EQ(receiver->ends.size(), 1);
    EXPECT_EQ(screens->dismissals, 1);
}

TEST_F(ChallengeTest, AfterTheChallengesTimeoutNoActionIsSent)
{
    start();
    ASSERT_TRUE(reachScreen());
    // The same five minutes as `timeoutMinutes`, so the challenge is over before the two actions
    // are tried.
    time.advance(5min);
    transaction->sendChallengeData("1234");
    transaction->sendCancel();
    EXPECT_EQ(receiver->awaitEnd(), "timedout");
    ASSERT_TRUE(release());
    EXPECT_EQ(received("erros").at(0)["errorCode"], "402");
    // Only the opening request: neither the code nor the cancel was sent.
    EXPECT_EQ(received("creqs").size(), 1);
}

TEST_F(ChallengeTest, AnEndDuringTheLogosPresentsNothing)
{
    start();
    sandbox.script("acs", {.path = ".png", .held = true});
    // The CRes has been read by now and the logos are being fetched, so the cancel falls between
    // the answer and its screen.
    ASSERT_TRUE(sandbox.waitForRequests("acs", ".png"));
    transaction->sendCancel();
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");
    sandbox.release("acs");
    // Once the transaction is gone, the logos just released can no longer bring up a screen.
    ASSERT_TRUE(release());
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(ChallengeTest, ATimeoutOfZeroReachesTheReceiver)
{
    start(0);
    // Moves no time, but lets a timer run that is due now. Zero means a timeout at once, not a
    // challenge without one.
    time.advance(0s);
    EXPECT_EQ(receiver->awaitEnd(), "timedout");
    ASSERT_TRUE(release());
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(ChallengeTest, ASecondAnswerIsIgnoredWhileOneIsPendingButACancelWins)
{
    start();
    ASSERT_TRUE(reachScreen());
    sandbox.script("acs", {.held = true});
    transaction->sendChallengeData("1234");
    transaction->sendChallengeData("1234");
    // The opening request and one code: the second code was dropped while the first was waiting
    // for its answer.
    ASSERT_TRUE(test::waitUntil([&] { return received("creqs").size() == 2; }));
    // Unlike another code, a cancel goes out although an answer is pending, as the third request.
    transaction->sendCancel();
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");

    sandbox.release("acs");
    ASSERT_TRUE(release());
    EXPECT_EQ(receiver->ends.size(), 1);
    const QJsonArray creqs = received("creqs");
    ASSERT_EQ(creqs.size(), 3);
    EXPECT_EQ(creqs[2]["challengeCancel"], "01");
}

TEST_F(ChallengeTest, ACancelThatIsNeverAnsweredStillEndsAsCancelled)
{
    start();
    ASSERT_TRUE(reachScreen());
    sandbox.script("acs", {.held = true});
    transaction->sendCancel();
    ASSERT_TRUE(sandbox.waitForRequests("acs", "/challenge", 2));
    // Well past the wait for an answer. For a code such a silence is error 402, but after a cancel
    // the end stays "cancelled" and nothing is reported to the ACS.
    time.advance(1h);
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");
    EXPECT_TRUE(received("erros").isEmpty());
}

TEST_F(ChallengeTest, LogosComeFromTheWebOnly)
{
    const QTemporaryDir folder;
    // A real picture that can be read, so that only the kind of its address can keep it out. The
    // other logo points to a server that was given no picture to answer with.
    const QString localFile = QUrl::fromLocalFile(folder.filePath("logo.png")).toString();
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    ASSERT_TRUE(pixel.save(folder.filePath("logo.png")));
    sandbox.setSwitch("acs", "members",
                      QJsonObject{{"psImage", logoAt(localFile)}, {"issuerImage", logoAt(sandbox.url("echo"))}});
    start();
    ASSERT_TRUE(reachScreen());
    // A logo that cannot be had is left out, and the screen is shown without it.
    EXPECT_FALSE(screens->logos.psImage || screens->logos.issuerImage);
    transaction->sendCancel();
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");

    // Text that is no address at all is treated differently from a logo that fails to load: it
    // ends the challenge.
    sandbox.setSwitch("acs", "members", QJsonObject{{"issuerImage", logoAt("no url")}});
    start();
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Can not process init CReq: Can not create imageUrl.");
}

TEST_F(ChallengeTest, LogosAtPlainOrCredentialedAddressesAreNotFetchedAndTheChallengeGoesOn)
{
    // The plain server is tried by its name and by its number, so that a local address makes no
    // exception.
    QUrl byNumber(sandbox.url("plain", "/logos/issuer.png"));
    byNumber.setHost("127.0.0.1");
    QUrl withUser(sandbox.url("acs", "/logos/payment-system.png"));
    withUser.setUserInfo("acs:secret");
    const std::pair<QString, QString> logos[] = {
        {sandbox.url("plain", "/logos/payment-system.png"), byNumber.toString()},
        {withUser.toString(), withUser.toString()},
    };
    for (const auto& [psImage, issuerImage] : logos) {
        sandbox.setSwitch("acs", "members",
                          QJsonObject{{"psImage", logoAt(psImage)}, {"issuerImage", logoAt(issuerImage)}});
        start();
        ASSERT_TRUE(reachScreen()) << psImage.toStdString();
        EXPECT_FALSE(screens->logos.psImage || screens->logos.issuerImage) << psImage.toStdString();
        screens->actions->sendChallengeData("1234");
        EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    }
    // A missing logo could also come from a failed download; these counts show that none was
    // attempted.
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
    EXPECT_TRUE(sandbox.requests("acs", "/logos/payment-system.png").empty());
}

/// An image reader stops at the end of the picture, so the bytes after it only make the answer long.
TEST_F(ChallengeTest, ALogoThatUnpacksPastTwoMebibytesIsLeftOut)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QBuffer picture;
    ASSERT_TRUE(pixel.save(&picture, "PNG"));
    sandbox.setSwitch("acs", "members", QJsonObject{{"psImage", logoAt(sandbox.url("echo"))}});

    // The first length stays under the limit. The second adds as many zero bytes as the limit
    // allows to the picture itself, so the whole is too long by the size of the picture.
    for (const qsizetype length : {qsizetype{1024}, net::mostImageBodyBytes}) {
        // Zero bytes pack very small, so the answer as it is sent stays short; the limit has to
        // count the unpacked bytes.
        sandbox.script("echo", {.status = 200,
                                .headers = {{"Content-Type", "image/png"}, {"Content-Encoding", "gzip"}},
                                .body = gzip(picture.data() + QByteArray(length, '\0'))});
        start();
        ASSERT_TRUE(reachScreen());
        // The picture is the same and readable both times, so the length alone decides.
        EXPECT_EQ(screens->logos.psImage.has_value(), length < net::mostImageBodyBytes) << length;
        transaction->sendCancel();
        EXPECT_EQ(receiver->awaitEnd(), "cancelled");
    }
}

TEST_F(ChallengeTest, AScreenThatCannotBeShownEndsTheChallenge)
{
    start();
    // Set after `start`, which makes the fake screens anew, and before the first CRes has been
    // waited for. The first screen is then the one that fails.
    screens->outcome = invalidInput("No font.");
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Got error on challenge VC init from CRes: No font.");

    start();
    ASSERT_TRUE(reachScreen());
    screens->outcome = invalidInput("No page.");
    // This time a later screen fails, and its error reaches the host without the words that a
    // failed first screen adds.
    transaction->resendChallenge();
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: No page.");
    time.advance(1h);
    // One dismissal, even after the timers of the challenge have had an hour to run out.
    EXPECT_EQ(screens->dismissals, 1);
}

TEST_F(ChallengeTest, ASecondChallengeIsRefusedWithoutDisturbingTheFirst)
{
    start();
    const auto second = std::make_shared<test::RecordingReceiver>();
    // Has a receiver of its own, so the refusal can be told from the end of the first challenge,
    // which goes on to its screen below.
    transaction->doChallenge({}, second, timeoutMinutes);
    EXPECT_TRUE(second->awaitEnd().startsWith("runtimeError -1: "));
    ASSERT_TRUE(reachScreen());
    transaction->sendChallengeData("1234");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
}

} // namespace

} // namespace parvelo::tds
