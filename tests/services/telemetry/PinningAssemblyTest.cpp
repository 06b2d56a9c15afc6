#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "ParveloSDK/Services/Pinning/ParveloSSLPinningServiceAssembly.h"
#include "platform/net/HttpSession.h"
#include "platform/store/Files.h"
#include "platform/store/UserDefaults.h"
#include "tests/services/telemetry/PurchaseFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace parvelo::test {
namespace {

class PinningAssemblyTest : public PurchaseFixture {
protected:
    bool connects(const std::shared_ptr<net::ChallengeHandler>& handler)
    {
        const auto outcome = std::make_shared<Guarded<std::optional<bool>>>();
        net::HttpSession session(net::HttpSessionConfiguration::ephemeral(), handler);
        session.probe(QUrl(sandbox.url("echo")), [outcome](Result<void> result) { outcome->set(result.has_value()); });
        EXPECT_TRUE(waitUntil([&] { return outcome->get().has_value(); }));
        return outcome->get().value();
    }

    static bool awaitDownload()
    {
        const auto isStored = [] {
            return store::UserDefaults::standard()
                ->data(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey)
                .has_value();
        };
        return waitUntil(isStored) && waitUntilQueuesIdle();
    }

    Sandbox sandbox;
    PinningSettings settings =
        decodeJson<PinningSettings>(QJsonDocument(sandbox.settings()["pinning"].toObject()).toJson()).value();
};

TEST_F(PinningAssemblyTest, OneDownloadPutsThePinsIntoForce)
{
    ParveloSSLPinningServiceAssembly assembly(settings, version);
    const auto service = assembly.httpPublicKeyPinningService();
    EXPECT_EQ(assembly.httpPublicKeyPinningService(), service);
    ASSERT_TRUE(awaitDownload());

    EXPECT_TRUE(connects(service));
    const auto requests = sandbox.requests("pins", "/v1");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].query, "platform=ios&appVersion=1.0.19&origin=bnpl_sdk_ios&appName=parvelo_sdk");

    sandbox.presentCertificate("echo", ServerCertificate::otherKey);
    EXPECT_FALSE(connects(service));
}

TEST_F(PinningAssemblyTest, FallbackListHoldsBeforeAnyDownload)
{
    const QTemporaryDir folder;
    settings.fallbackPinsFile = folder.filePath("hosts_and_pins.json");
    const QString list = R"({"payload": [{"host": "%1", "pins": [{"serial": "1", "pin": "%2"}]}]})";
    const QString staleList = list.arg(sandbox.host("echo"), sandbox.pin("echo", ServerCertificate::otherKey));
    ASSERT_TRUE(store::writeFileAtomically(*settings.fallbackPinsFile, staleList.toUtf8()));
    sandbox.script("pins", {.status = 500, .held = true});
    sandbox.script("pins", {.status = 500});

    const auto service = ParveloSSLPinningServiceAssembly(settings, version).httpPublicKeyPinningService();
    ASSERT_TRUE(sandbox.waitForRequests("pins"));
    EXPECT_FALSE(connects(service));

    sandbox.release("pins");
    EXPECT_TRUE(waitUntil([&] { return service.use_count() == 1; }));
}

TEST_F(PinningAssemblyTest, AnAnswerThatIsNoListIsToldNamingTheSettingAndTheSystemRootsHold)
{
    const ConsoleMessages console;
    sandbox.script("pins", {.status = 200, .body = "no list"});
    ParveloSSLPinningServiceAssembly assembly(settings, version);
    const auto service = assembly.httpPublicKeyPinningService();
    ASSERT_TRUE(waitUntil([&] { return !console.lines().isEmpty(); }));

    EXPECT_TRUE(connects(service));
    EXPECT_EQ(console.lines(),
              QStringList{"ParveloSDK settings: the answer of \"pinning.pinsUrl\", " + sandbox.url("pins", "/v1")
                          + ", is no list of hosts and pins; until a list comes, servers are checked against "
                            "\"pinning.fallbackPinsFile\" or the system's roots only."});
}

} // namespace
} // namespace parvelo::test
