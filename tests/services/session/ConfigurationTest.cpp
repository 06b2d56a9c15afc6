#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "ParveloSDK/Services/Configuration/ConfigNetworkingService.h"
#include "ParveloSDK/Services/Configuration/ConfigService.h"
#include "ParveloSDK/Services/Images/RemoteImageService.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/Orders/DemoFlowService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "platform/core/Url.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"
#include "tests/services/session/AwaitResult.h"
#include "tests/services/session/SessionDoubles.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace parvelo::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConfigurationTest : public testing::Test {
protected:
    ConfigurationTest() { startFlow(); }

    void startFlow(const QString& partnerId = "shop")
    {
        const QByteArray section = QJsonDocument(sandbox.settings()["configuration"].toObject()).toJson();
        const auto settings = decodeJson<ConfigurationSettings>(section).value();
        storage = std::make_shared<ConfigStorage>(partnerId, log);
        service = std::make_shared<ConfigService>(
            std::make_shared<ConfigNetworkingService>(settings.baseUrl, networking), storage,
            ParveloPaymentConfiguration{.partner = {.id = partnerId}}, demo, log, DefaultConfig::standard(settings),
            ParveloSettings{.configuration = settings});
    }

    Result<PartnerServerConfig, ConfigServiceError> load()
    {
        return awaitResult<PartnerServerConfig, ConfigServiceError>([this](auto done) { service->loadConfig(done); });
    }

    void takeHostDown() { sandbox.script("configuration", {.status = 503, .times = SandboxScript::always}); }
    void overrideMembers(const QJsonObject& members) { sandbox.setSwitch("configuration", "overrides", members); }
    QString url(const QString& path) const { return sandbox.url("configuration", path); }

    Sandbox sandbox;
    ScopedApplicationId application;
    std::shared_ptr<NetworkingService> networking = std::make_shared<NetworkingService>(nullptr);
    std::shared_ptr<LogJournal> log = std::make_shared<LogJournal>();
    std::shared_ptr<DemoFlowService> demo = std::make_shared<DemoFlowService>();
    std::shared_ptr<ConfigStorage> storage;
    std::shared_ptr<ConfigService> service;
};

TEST_F(ConfigurationTest, WithTheHostDownTheFirstRunFails)
{
    takeHostDown();
    EXPECT_EQ(load().error().chainCode(), "CONS1-CONS2-CONNS1");
    EXPECT_THAT(log->lines.get(),
                ElementsAre("CONS2-CONNS1", "Couldn't load remote config", "Couldn't load local config"));
    EXPECT_EQ(log->operations.get(),
              (QStringList{"loadConfig(completion:)", "loadConfig(completion:)", "loadConfigFromFileSystem()"}));
    EXPECT_EQ(service->clientId(), "undefined");
}

TEST_F(ConfigurationTest, ALaterRunFallsBackOnItsOwnPartnersCopyOnly)
{
    startFlow("other");
    ASSERT_TRUE(load());
    overrideMembers({{"clientId", "shop-client"}, {"partnerColor", "#FF0000"}});
    startFlow();
    const PartnerServerConfig downloaded = load().value();
    EXPECT_EQ(sandbox.requests("configuration").at(1).path, "/resources/sdk/shop.json");
    takeHostDown();

    startFlow();
    EXPECT_EQ(load().value(), downloaded);
    EXPECT_EQ(service->clientId(), "shop-client");
    demo->setDemoFlow(DemoFlowState::reject);
    EXPECT_EQ(service->clientId(), "sandbox-client-test");

    startFlow("other");
    EXPECT_FALSE(load());
}

TEST_F(ConfigurationTest, ACopyLargerThanAnyDownloadIsNotRead)
{
    ASSERT_TRUE(load());
    const QString copy = QDir(store::applicationSupportDirectory()).filePath("parvelo-sdk-config.json");
    const QByteArray downloaded = store::readFile(copy, mostPartnerConfigBytes).value();
    ASSERT_TRUE(store::writeFileAtomically(copy, QByteArray(mostPartnerConfigBytes, ' ') + downloaded));
    takeHostDown();

    startFlow();
    EXPECT_FALSE(load());
    EXPECT_EQ(storage->loadConfigFromFileSystem(), std::nullopt);
}

// What is used is what a later launch without the host finds again: a download larger than its copy may be is refused.
TEST_F(ConfigurationTest, ADownloadLargerThanItsCopyMayBeIsNotTaken)
{
    overrideMembers({{"storeName", QString(mostPartnerConfigBytes, 'x')}});
    EXPECT_FALSE(load());
    EXPECT_EQ(service->clientId(), "undefined");

    overrideMembers({{"storeName", QString(mostPartnerConfigBytes / 2, 'x')}});
    ASSERT_TRUE(load());
    takeHostDown();
    startFlow();
    EXPECT_EQ(load().value().storeName.size(), mostPartnerConfigBytes / 2);
}

TEST_F(ConfigurationTest, ADownloadIsUsedEvenIfItCannotBeWritten)
{
    ASSERT_TRUE(store::writeFileAtomically(store::applicationSupportDirectory(), "a file in the folder's place"));
    EXPECT_TRUE(load());
    EXPECT_EQ(service->clientId(), "sandbox-client");
    EXPECT_EQ(storage->loadConfigFromFileSystem(), std::nullopt);
}

TEST_F(ConfigurationTest, APartnerIdThatIsNotOnePlainSegmentSendsNothing)
{
    for (const char* id : {"../other", "..", "a?b", "a#b", "a%2Fb", "a b", ""}) {
        startFlow(id);
        EXPECT_EQ(load().error().chainCode(), "CONS1-CONS2-CONNS3") << id;
    }
    EXPECT_THAT(sandbox.requests("configuration"), IsEmpty());
}

TEST_F(ConfigurationTest, OnlyAWholeDocumentWithStatus200IsAccepted)
{
    const auto cause = [this] { return *load().error().firstError<ConfigNetworkingServiceError>(); };

    sandbox.script("configuration", {.status = 201, .body = "later"});
    const auto refused = cause();
    EXPECT_EQ(refused.logTag(), "config");
    EXPECT_EQ(refused.logMessage(), "later");
    EXPECT_EQ(refused.logParameters(), (Json::Object{{"errorCode", 201}, {"name", "shop.json"}}));

    overrideMembers({{"isGooglePayAvailable", QJsonValue::Null}});
    const auto undecodable = cause();
    EXPECT_EQ(undecodable.chainCode(), "CONNS2");
    EXPECT_EQ(undecodable.logTag(), "handling");
    EXPECT_EQ(undecodable.logParameters(),
              (Json::Object{{"method", url("/resources/sdk/shop.json")}, {"params", nullptr}}));
}

TEST_F(ConfigurationTest, IconsComeFromThePartnersFoldersElseTheDefaultOnes)
{
    const RemoteImageService icons(storage, service);
    EXPECT_EQ(absoluteString(icons.mainIcon("No access.png").value()), url("/icons/ios/No%20access.png"));

    overrideMembers({{"sdkMainIconsIOS", "https://icons.example.com/main"}, {"sdkCardIconsIOS", "not a URL"}});
    ASSERT_TRUE(load());
    EXPECT_EQ(absoluteString(icons.mainIcon("%2e%2e/a?#.png").value()),
              "https://icons.example.com/main/%252e%252e/a%3F%23.png");
    EXPECT_EQ(absoluteString(icons.cardIcon("mir.png").value()), url("/icons/ios/cards/mir.png"));
    EXPECT_EQ(icons.cardIcon("a/../../b.png"), std::nullopt);
}

TEST(RejectionButton, ParsesItsAction)
{
    using Button = ConfigRejectionSolution::Button;
    const std::vector<std::pair<QString, Button::Action>> cases{
        {"closeSDK", Button::CloseSDK{}},
        {"closeSDK ", Button::UnknownAction{"closeSDK "}},
        {"openWEB(https://example.com/a(1))", Button::OpenUrl{QUrl("https://example.com/a(1)")}},
        {"openWEB(bank://pay)", Button::OpenUrl{QUrl("bank://pay")}},
        {"openDeeplink(bank://pay)", Button::OpenDeeplink{QUrl("bank://pay")}},
        {"openWEB()", Button::BrokenAction{"openWEB()"}},
        {"openDeeplink( bank://pay)", Button::BrokenAction{"openDeeplink( bank://pay)"}},
        {"openWEB(https://example.com", Button::UnknownAction{"openWEB(https://example.com"}},
    };
    for (const auto& [text, action] : cases) {
        EXPECT_TRUE(Button{.action = text}.parsedAction() == action) << text.toStdString();
    }
}

} // namespace

} // namespace parvelo::test
