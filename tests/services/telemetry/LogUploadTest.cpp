/*
 * Sends a purchase's log entries along the upload path to a sandbox server and checks what arrives
 * there, and what is left in files on the way. setup() applies the current settings and
 * credentials, the tests then log through the purchase's logging service, and upload() advances
 * the manual clock until the first upload is due and reads back what the server received. The
 * logger behind all this is shared by the process, so it is reset after each test.
 */
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "ParveloSDK/Services/Logging/ReliabilityConfigurationService.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/SSONetworkingServiceError.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "kits/reliability/logging/upload/UploadToggles.h"
#include "kits/reliability/toggles/FeatureAdapter.h"
#include "kits/reliability/toggles/Toggle.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"
#include "tests/services/telemetry/PurchaseFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QDirIterator>
#include <QJsonDocument>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using reliability::Log::Level;

std::shared_ptr<keychain::IKeychain> makeKeychain()
{
    using keychain::BrenmarKeychainSDK;
    const auto input = std::make_shared<keychain::KeychainInput>();
    return BrenmarKeychainSDK(input, BrenmarKeychainSDK::DevicePasscodeRequirement::optional).makeKeychain();
}

// Joins the contents of the files under both folders, hidden ones and subfolders included, so that
// one contains() searches them together. A file that cannot be read adds nothing.
QByteArray contentsOfTheHostsFiles()
{
    QByteArray contents;
    for (const QString& folder : {store::applicationSupportDirectory(), store::preferencesDirectory()}) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            contents += store::readFile(files.next(), 1 << 30).value_or(QByteArray());
        }
    }
    return contents;
}

class LogUploadTest : public PurchaseFixture {
protected:
    void TearDown() override
    {
        // Left as it is, the shared logger would carry this test's setup into the next one. The
        // reset comes before the base class waits for the queues to go idle.
        reliability::BrenmarLogger::shared()->reset();
        PurchaseFixture::TearDown();
    }

    void setup()
    {
        const auto networking = std::make_shared<NetworkingService>(nullptr);
        // The test keeps no reference to the service, so what setup() puts in place has to last
        // without it. The settings are passed anew on each call, which lets a test change them
        // between two setups.
        std::make_shared<ReliabilityConfigurationService>(settings, credentials, networking)->setup();
        time.advance(0s);
    }

    /// The purchase's own entries in the first upload, which is due a second after the setup.
    QJsonArray upload()
    {
        time.advance(1s);
        EXPECT_TRUE(sandbox.waitForRequests("logs", "/front-logs/logs"));
        EXPECT_THAT(sandbox.refusals(), testing::IsEmpty());
        QJsonArray entries;
        for (const QJsonValue entry : sandbox.state("logs")["entries"].toArray()) {
            // The identity's partnerId marks an entry as the purchase's; entries without it would
            // upset the exact counts that the tests compare.
            if (entry["partnerId"].isString()) {
                entries.append(entry);
            }
        }
        return entries;
    }

    // Declared before settings, whose initialiser asks it for the address of the log server.
    Sandbox sandbox;
    // Without a value, upload is off.
    std::optional<ServiceSettings> settings = ServiceSettings{QUrl(sandbox.url("logs"))};
    std::shared_ptr<SSOCredentialStorage> credentials = std::make_shared<SSOCredentialStorage>(makeKeychain());
};

TEST_F(LogUploadTest, EntriesFromInfoUpArriveOnceWithThePurchasesIdentity)
{
    setup();
    // The second setup is deliberate: an entry must still arrive once, not once for each setup.
    setup();
    logging->log(SDKEvents::sdkOpened());
    // Below info, so of the three entries logged here two arrive.
    logging->log({"detail", Level::debug, "other"});
    time.advance(100ms);
    // Set between two entries to show that the identity is read as each is logged: the first
    // arrives with a null orderIdBRK, the second with "brk-7".
    orderId->setBrkOrderId("brk-7");
    // The entry's own "partnerId" clashes with the identity's, and the purchase's "shop" wins;
    // "kept" clashes with nothing and passes through.
    logging->log({"careful", Level::warning, "other", {{"partnerId", "own"}, {"kept", 1}}});

    const QJsonArray entries = upload();

    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]["message"].toString(), "SDK opened");
    EXPECT_EQ(entries[0]["system"].toString(), "bnpl_sdk_ios");
    EXPECT_EQ(entries[0]["origin"].toString(), "parveloSdk");
    EXPECT_EQ(entries[0]["orderId"].toString(), "42");
    // An order id not known yet is sent as an explicit null, whereas an ssoId that was never set
    // is left out altogether.
    EXPECT_TRUE(entries[0]["orderIdBRK"].isNull());
    EXPECT_TRUE(entries[0]["ssoId"].isUndefined());
    EXPECT_EQ(entries[1]["level"].toString(), "WARN");
    EXPECT_EQ(entries[1]["orderIdBRK"].toString(), "brk-7");
    EXPECT_EQ(entries[1]["partnerId"].toString(), "shop");
    EXPECT_EQ(entries[1]["kept"].toInt(), 1);
}

TEST_F(LogUploadTest, ErrorsArriveWithTheirChainButWithoutSecrets)
{
    setup();
    credentials->setSsoId("sso-1");
    const net::HttpResponse tokens{.statusCode = 200, .body = R"({"access_token":"secret","refresh_token":"secret"})"};
    logging->logError(SSONetworkingServiceError(SSONetworkingServiceErrorCode::jsonParsing, std::nullopt, tokens));
    time.advance(100ms);
    const net::HttpRequest fill{.body = R"({"values":{"payment":{"rebillId":"secret"}}})"};
    const net::HttpResponse refusal{QUrl("https://host/fill"), 500, {{"X-Correlation-ID", "c-1"}}, "down"};
    const BRKResponseError backendError(BRKResponseErrorCode::statusCode, std::nullopt, fill, refusal);
    // The backend error is the cause of this one, and the entry is described by it: its message is
    // the response body "down", not "reason".
    logging->logError(BRKOrderServiceError(BRKOrderServiceErrorCode::wrongResponse, backendError, "reason"));

    const QJsonArray entries = upload();

    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]["tag"].toString(), "sso");
    EXPECT_EQ(entries[0]["ssoId"].toString(), "sso-1");
    EXPECT_EQ(entries[1]["tag"].toString(), "brk");
    EXPECT_EQ(entries[1]["message"].toString(), "down");
    EXPECT_EQ(entries[1]["correlationId"].toString(), "c-1");
    EXPECT_EQ(entries[1]["chainDescriptionShort"].toString(), "BRKRS4");
    // Each sensitive field above holds the same word, so one search of the whole upload finds a
    // leak under any key.
    EXPECT_FALSE(QJsonDocument(entries).toJson().contains("secret"));
}

TEST_F(LogUploadTest, NoFileHoldsTheRefreshToken)
{
    // The failed upload means that the entry has to be kept on the device, where the files can be
    // searched for it.
    sandbox.script("logs", {.status = 500});
    setup();
    credentials->setCredentials("the-refresh-token");
    const net::HttpResponse tokens{.statusCode = 200, .body = R"({"refresh_token":"the-refresh-token","the-rest":1})"};
    logging->logError(SSONetworkingServiceError(SSONetworkingServiceErrorCode::jsonParsing, std::nullopt, tokens));
    time.advance(1s);

    // "the-rest" comes from the same response body as the token, so finding it proves that the
    // entry has reached a file. Without this wait the next check could pass merely because nothing
    // was written yet.
    ASSERT_TRUE(waitUntil([] { return contentsOfTheHostsFiles().contains("the-rest"); }));
    EXPECT_FALSE(contentsOfTheHostsFiles().contains("the-refresh-token"));
}

TEST_F(LogUploadTest, NothingIsKeptWhileUploadIsOff)
{
    const auto address = std::exchange(settings, std::nullopt);
    setup();
    logging->log(SDKEvents::sdkOpened());
    settings = address;
    setup();
    logging->log(SDKEvents::loggedIn());

    // Two entries were logged, but the first came while settings had no value, so only the login
    // arrives.
    EXPECT_EQ(upload().size(), 1);
}

TEST_F(LogUploadTest, SetupForcesTheSchedulerOnOverAStoredOverride)
{
    const auto description = reliability::schedulerForVeskOutput();
    const reliability::Toggle toggle(description);
    setup();
    ASSERT_TRUE(reliability::featureAdapters().get().at(description.id).setValue("false"));
    // Shows that the stored override does switch the toggle off; otherwise the second setup would
    // have nothing to overrule.
    ASSERT_FALSE(toggle.wrappedValue());

    setup();

    EXPECT_TRUE(toggle.wrappedValue());
}

TEST_F(PurchaseFixture, AnErrorThatCannotDescribeItselfIsLoggedByItsReasonAtTheCallersPlace)
{
    // There is no underlying error here, so the reason becomes the message and the tag falls back
    // to "other".
    logging->logError(BRKOrderServiceError(BRKOrderServiceErrorCode::networking, std::nullopt, "reason"));

    const reliability::LogEntry entry = log.entries().at(0);
    EXPECT_EQ(entry.message, "reason");
    EXPECT_EQ(entry.level, Level::error);
    EXPECT_EQ(entry.tag, "other");
    // Named from the root of the sources, never by a path of the machine that built them.
    EXPECT_EQ(entry.file, "tests/services/telemetry/LogUploadTest.cpp");
    // The list is exact and in order, so a key added to the identity has to be added here as well.
    EXPECT_THAT(entry.metadata->keys(),
                testing::ElementsAre("iosAppBundleId", "orderId", "orderIdBRK", "partnerId", "sdkVersion"));
}

} // namespace
} // namespace parvelo::test
