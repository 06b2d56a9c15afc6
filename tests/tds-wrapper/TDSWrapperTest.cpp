/*
 * Tests the wrapper and the acquiring kit's controller on top of it against the sandbox's
 * directory server and ACS. The first fixture downloads certificates, without which a transaction
 * cannot be created; the second adds a window, manual time and a scripted acquirer, and brings a
 * real challenge onto the screen. The controller's handlers write each outcome into `ends`, so a
 * test acts on the window or calls the controller directly and then compares that list with what
 * the acquirer was sent.
 */
#include "tds-wrapper/TDSWrapper.h"

#include "kits/acquiring/ui/app-based/TDSController.h"
#include "kits/acquiring/ui/app-based/TDSFlowError.h"
#include "kits/acquiring/ui/app-based/TDSWrapperBuilder.h"
#include "platform/core/encoding/Hex.h"
#include "platform/crypto/Digest.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/Appearance.h"
#include "tds/progress/ProgressDialog.h"
#include "tests/acquiring/payments/ScriptedAcquirer.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/tds/SandboxDirectory.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace parvelo::tds_wrapper {
namespace {

using namespace std::chrono_literals;
using acquiring::TDSFlowError;
using test::SandboxDirectory;

class TDSWrapperTest : public testing::Test {
protected:
    /// Through a wrapper of its own, which is gone before the downloads have ended.
    void downloadCertificates(const QString& serverID)
    {
        const tds::TransactionCerts certs = directory.getCerts(serverID).value();
        const auto algorithm =
            certs.algorithm == tds::CertAlgorithm::RSA ? CertificateAlgorithm::rsa : CertificateAlgorithm::ec;
        // The fingerprint is made from the DER bytes that `getCerts` gave, so the download is
        // accepted only if the directory serves the same certificate at its address.
        const auto request = [&](CertificateType type, const QString& name, const QByteArray& der) {
            const QUrl url(sandbox.url("directory", "/certificates/" + serverID + '/' + name));
            return CertificateUpdatingRequest{
                type, serverID, algorithm, QDateTime::fromSecsSinceEpoch(0), encodeHex(crypto::sha256(der)), url};
        };
        const std::vector requests{
            request(CertificateType::dsRootCA, "dsRootCA", certs.dsRootCADerBytes),
            request(CertificateType::dsPublicKey, "dsPublicKey", certs.deviceInfoEncCertDerBytes),
        };

        std::optional<UpdateFailures> failures;
        TDSWrapper({}, {}).update(requests, [&](const UpdateFailures& reported) { failures = reported; });
        // The callback writes to a local variable, so the wait has to come before the return. A
        // failed `ASSERT_` leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(test::waitUntil([&] { return failures.has_value(); }));
        ASSERT_TRUE(failures->empty());
    }

    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    // Holds a reference to `sandbox`, which therefore has to be declared above it.
    SandboxDirectory directory{sandbox};
};

TEST_F(TDSWrapperTest, ADirectoryServerReadsWhatANewWrapperEncryptsWithItsDownloadedCertificate)
{
    for (const char* serverID : {SandboxDirectory::rsaServerID, SandboxDirectory::ecServerID}) {
        // Without certificates a transaction is refused with 22. It holds on the second turn too,
        // since the first one downloaded those of the other server.
        EXPECT_EQ(TDSWrapper({}, {}).createTransaction(serverID, "2.1.0").error().code(), 22);

        downloadCertificates(serverID);
        // Built only now, so it has to find what the wrapper inside `downloadCertificates` left in
        // storage.
        const TDSWrapper wrapper =
            acquiring::TDSWrapperBuilder{.language = acquiring::AcquiringSdkLanguage::en}.build();
        directory.authenticate(*wrapper.createTransaction(serverID, "2.1.0").value(), serverID);
        // The sandbox can show this value only if it could decrypt the device data. It also shows
        // that the builder's language, `en`, reached the data as "en-US".
        EXPECT_EQ(sandbox.state("directory").value("deviceInfo")["DD"]["C005"], "en-US");
    }
    // The other environment keeps its certificates apart and sees none of the downloads.
    EXPECT_TRUE(TDSWrapper({}, {.environment = TDSWrapper::Environment::test}).checkCertificates().empty());
}

// It keeps no payment records, so a host that uses it alone is told nothing of them, whatever its id.
TEST(TDSWrapperAloneTest, AHostWithoutAnIdOfItsOwnIsToldNothingOfPaymentRecords)
{
    // Set up before the wrapper is made, so that messages from its construction are caught too.
    const test::ConsoleMessages console;
    const QString givenName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName({});
    {
        const TDSWrapper wrapper({}, {});
        EXPECT_FALSE(wrapper.createTransaction("F000000000", "2.1.0"));
        EXPECT_TRUE(wrapper.checkCertificates().empty());
    }
    // The name belongs to the whole process, so it is put back for the tests that follow. The
    // checks above do not return early, so this line is reached when they fail.
    QCoreApplication::setApplicationName(givenName);
    EXPECT_EQ(console.linesWith("payment records"), QStringList());
}

class TDSControllerTest : public TDSWrapperTest {
protected:
    // Writes each outcome as text: "state" for an answer of the acquirer, "<domain> <code>" for an
    // error, "cancelled" for a cancel. One list for both handlers also shows their order and a
    // second call.
    TDSControllerTest()
    {
        controller->completionHandler = [this](const Result<acquiring::PaymentStatusResponse>& result) {
            ends.append(result ? "state" : QString("%1 %2").arg(result.error().domain()).arg(result.error().code()));
        };
        controller->cancelHandler = [this] { ends.append("cancelled"); };
    }

    // Goes the whole way to a visible challenge: a view controller in the window, certificates, a
    // transaction, its authentication, then `doChallenge`. The data is kept in `challenge`, which
    // tests compare with or use again.
    void showChallenge()
    {
        host.present(std::make_shared<ui::ViewController>());
        downloadCertificates(SandboxDirectory::ecServerID);
        const auto parameters =
            directory.authenticate(*controller->createTransaction(SandboxDirectory::ecServerID, "2.1.0").value());
        challenge = {*parameters.getAcsSignedContent(), *parameters.getAcsTransactionId(),
                     *parameters.get3DSServerTransactionId(), *parameters.getAcsRefNumber()};
        controller->doChallenge(challenge);
        ASSERT_TRUE(waitFor([this] { return host.shows("Подтверждение"); }));
        test::finishAnimations();
    }

    [[nodiscard]] static bool waitFor(const std::function<bool()>& condition)
    {
        // Finishes the animations before each look at the condition, so that a screen on its way
        // in or out does not hold the wait up.
        return test::waitUntil([&] {
            test::finishAnimations();
            return condition();
        });
    }

    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<acquiring::ScriptedAcquirer> acquirer = std::make_shared<acquiring::ScriptedAcquirer>();
    // The controller below is made from the acquirer and this wrapper, so both have to stay
    // declared above it.
    TDSWrapper wrapper = acquiring::TDSWrapperBuilder().build();
    std::shared_ptr<acquiring::TDSController> controller = std::make_shared<acquiring::TDSController>(
        acquirer, wrapper, acquiring::TDSCertsManager(wrapper), acquiring::TDSTimeoutResolver());
    acquiring::Confirmation3DS2AppBasedData challenge;
    QStringList ends;
};

TEST_F(TDSControllerTest, APassedChallengeIsPostedToTheAcquirerWhoseAnswerIsTheOutcome)
{
    showChallenge();
    host.click("otp");
    host.type("1234");
    host.click("submitButton");
    time.advance(1s);
    ASSERT_TRUE(waitFor([this] { return acquirer->challengeResults.count() == 1; }));

    // The bytes are compared after base64 without padding, so the order of the members matters as
    // much as their values.
    const QString expected = R"({"threeDSServerTransID":"%1","acsTransID":"%2","transStatus":"Y"})";
    EXPECT_EQ(acquirer->challengeResults.last().data.cres,
              expected.arg(challenge.tdsServerTransId, challenge.acsTransId)
                  .toUtf8()
                  .toBase64(QByteArray::OmitTrailingEquals));
    // A passed challenge is not yet an outcome: the handler stays silent until the acquirer has
    // answered the post.
    EXPECT_TRUE(ends.isEmpty());

    acquirer->challengeResults.answer(acquiring::PaymentStatusResponse{});
    EXPECT_EQ(ends, QStringList{"state"});
}

TEST_F(TDSControllerTest, IdentifiersReachTheAcquirerAsJsonStrings)
{
    downloadCertificates(SandboxDirectory::ecServerID);
    ASSERT_TRUE(controller->createTransaction(SandboxDirectory::ecServerID, "2.1.0"));
    // The ids hold a quote, a comma, a backslash and a line break. Put into the text as they are,
    // the first would close its string and add a `transStatus` of "Y".
    controller->doChallenge({"content", R"(acs","transStatus":"Y)", "server\\\n", "reference"});
    // Ends the challenge with "N" by a direct call, so no screen is needed.
    controller->completed({"id", "N"});

    ASSERT_EQ(acquirer->challengeResults.count(), 1U);
    const auto cRes = QByteArray::fromBase64(acquirer->challengeResults.last().data.cres.toLatin1());
    // The quotes are escaped, the backslash is doubled and the line break is written as \n, so
    // each id stays one string and the status stays "N".
    EXPECT_EQ(cRes,
              R"({"threeDSServerTransID":"server\\\n","acsTransID":"acs\",\"transStatus\":\"Y","transStatus":"N"})");
}

TEST_F(TDSControllerTest, TheKitsLookHoldsInBothAppearances)
{
    showChallenge();
    // Samples one pixel near the top left corner, which lies in the toolbar.
    const auto toolbarColor = [this] { return host.widget()->grab().toImage().pixelColor(2, 2); };
    // A cast to a reference throws if the text is found in something other than a label.
    const auto& title = dynamic_cast<ui::Label&>(*host.findText("Подтверждение"));
    EXPECT_EQ(title.font().weight(), QFont::DemiBold);
    EXPECT_FALSE(title.isTruncated());
    EXPECT_EQ(host.find<ui::View>("submitButton")->backgroundColor(), ui::Color::rgb(0xFFDD2D));

    host.saveScreen("acquiring-app-based-challenge");
    EXPECT_EQ(toolbarColor(), QColor(Qt::white));
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    host.saveScreen("acquiring-app-based-challenge-dark");
    EXPECT_EQ(toolbarColor(), QColor(Qt::black));

    // Ends the challenge and waits for it, so that it is not still open when the fixture is taken
    // down.
    host.click("Отменить");
    EXPECT_TRUE(waitFor([this] { return !ends.isEmpty(); }));
}

TEST_F(TDSControllerTest, ACancelledChallengePostsNothingAndUsesItsTransactionUp)
{
    showChallenge();
    host.click("Отменить");
    time.advance(1s);
    ASSERT_TRUE(waitFor([this] { return !ends.isEmpty(); }));

    // No new transaction is created in between, so this second challenge has none to run on and
    // fails with 3.
    controller->doChallenge(challenge);
    EXPECT_THAT(ends, testing::ElementsAre("cancelled", "TDSFlowError 3"));
    EXPECT_EQ(acquirer->challengeResults.count(), 0U);
}

TEST_F(TDSControllerTest, TheEndOfAChallengeStopsTheCallersIndicator)
{
    EXPECT_FALSE(controller->progressView());
    host.present(std::make_shared<ui::ViewController>());
    downloadCertificates(SandboxDirectory::ecServerID);
    ASSERT_TRUE(controller->createTransaction(SandboxDirectory::ecServerID, "2.1.0"));
    const auto progress = controller->progressView();
    // The indicator's cover is looked up by its object name among the children of the window.
    const auto isCovered = [this] { return host.widget()->findChild<QWidget*>("progressCover") != nullptr; };

    progress->start();
    EXPECT_TRUE(isCovered());
    // Called directly in place of the SDK; the controller has to stop the indicator that its
    // caller started.
    controller->timedout();
    EXPECT_FALSE(isCovered());
}

TEST_F(TDSControllerTest, OnlyCertificatesThatAreNotInUseAreDownloadedAndTheirFailuresReported)
{
    downloadCertificates(SandboxDirectory::ecServerID);
    const CertificateState state = wrapper.checkCertificates().at(0);
    const auto update = [&](const QString& fingerprint) {
        // The address has nothing to download, so an attempt has to fail. A success therefore
        // shows that nothing was fetched.
        const CertificateUpdatingRequest request{state.certificateType, state.directoryServerID,
                                                 state.algorithm,       state.notAfterDate,
                                                 fingerprint,           QUrl(sandbox.url("directory", "/absent"))};
        std::optional<Result<void>> outcome;
        controller->tdsCertsManager().updateIfNeeded({request}, [&](const Result<void>& result) { outcome = result; });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    };

    EXPECT_TRUE(update(state.sha256Fingerprint));

    // The same certificate under another fingerprint counts as not in use, so it is fetched, and
    // the failure comes back.
    const Result<void> refused = update("00");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().localizedDescription().startsWith(
        "Не удалось обновить сертификаты[Got an error while loading "));
}

TEST_F(TDSControllerTest, EveryFailureOfTheSdkBecomesOneError)
{
    // No transaction was created, so each call shows the mapping alone. A timeout gives 2; for a
    // protocol error the message and its code become domain and code, "Invalid format 203"; even a
    // "Y" without a transaction is an error, 3, and is not posted.
    controller->timedout();
    controller->protocolError({"id", {"203", "Invalid format", "acsUiType", "id"}});
    controller->runtimeError({"", "No screen"});
    controller->completed({"id", "Y"});

    EXPECT_THAT(ends, testing::ElementsAre("TDSFlowError 2", "Invalid format 203", "No screen 1", "TDSFlowError 3"));
    EXPECT_EQ(acquirer->challengeResults.count(), 0U);
    EXPECT_EQ(Error(TDSFlowError{TDSFlowError::Kind::timeout}).localizedDescription(),
              "Превышено максимальное время прохождения 3DS");
}

} // namespace
} // namespace parvelo::tds_wrapper
