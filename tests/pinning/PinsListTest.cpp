#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"
#include "kits/pinning/warden/PinWardenCertificateChainValidator.h"
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"
#include "platform/store/Files.h"
#include "tests/pinning/PinningFixture.h"

#include <QTemporaryDir>

namespace parvelo::pinning {
namespace {

using test::ServerCertificate;
using testing::ElementsAre;
using ChainKind = SSLCertificateChainCorruptedState::Kind;
using enum SSLHostsAndPinsListState;
using PinsListTest = PinningFixture;

constexpr char otherList[] = R"({"payload": [{"host": "a.example", "pins": [{"serial": "1", "pin": "A"}]}]})";

TEST_F(PinsListTest, UnusableAnswersLeaveTheStoredList)
{
    start();
    const auto stored = store::UserDefaults::standard()->data("pins");
    ASSERT_TRUE(stored);

    const std::vector<test::SandboxScript> unusable{
        {.status = 200, .body = R"({"payload": []})"},
        {.status = 200, .body = "junk"},
        {.status = 200, .body = R"({"payload": [{"host": "a.example", "pins": [{"pin": "A"}]}]})"},
        {.status = 204},
        {.status = 500, .body = otherList},
    };
    for (const test::SandboxScript& script : unusable) {
        sandbox.script("pins", script);
        refresh();
        EXPECT_EQ(store::UserDefaults::standard()->data("pins"), stored) << script.body.toStdString();
    }
    refresh();

    EXPECT_EQ(service->hostsAndPinsListState(), invalidResponse);
    EXPECT_EQ(delegate->listStates.get(), std::vector(unusable.size(), invalidResponse));
    EXPECT_EQ(loggedCodes(), QStringList(qsizetype(unusable.size()), "cpll"));
    EXPECT_THAT(events(), ElementsAre("sslPinning.pinUpdate.success{}",
                                      R"(sslPinning.pinUpdate.fail{"errorType":"otherError"})"));
}

TEST_F(PinsListTest, UnreachableServiceIsLoggedEachTimeAndCountedOnce)
{
    configuration.hostAndPinsURL.setPort(1);
    start();
    refresh();

    EXPECT_EQ(service->hostsAndPinsListState(), requestFailed);
    EXPECT_THAT(loggedCodes(), ElementsAre("cpue", "cpue"));
    EXPECT_THAT(events(), ElementsAre(R"(sslPinning.pinUpdate.fail{"errorType":"hostUnavailableError"})"));
}

TEST_F(PinsListTest, PinsServiceMustLeadToItsOwnRootWhateverTheLetterCase)
{
    configuration.resources.serviceRootCertificate = sandbox.rootPem(test::SandboxRoot::private_);
    start();

    EXPECT_EQ(pinsRequestCount(), 0);
    EXPECT_THAT(delegate->listStates.get(), ElementsAre(wrongServiceCertificate));
    EXPECT_THAT(loggedCodes(), ElementsAre("cpswc"));
    EXPECT_THAT(events(), ElementsAre(R"(sslPinning.pinUpdate.fail{"errorType":"wrongCertificateError"})"));

    net::AuthChallenge challenge = challengeOf("pins", ServerCertificate::trusted);
    challenge.host = challenge.host.toUpper();
    submit(challenge);
    submit({challenge.host, std::nullopt});
    EXPECT_THAT(awaitAnswers(2), ElementsAre(net::ChallengeDisposition::cancelAuthenticationChallenge,
                                             net::ChallengeDisposition::cancelAuthenticationChallenge));

    // A web view's page at that host is checked like any other.
    service->handleWebViewChallenge(challenge, recordingAnswer());
    EXPECT_THAT(awaitAnswers(1), ElementsAre(testing::Ne(net::ChallengeDisposition::cancelAuthenticationChallenge)));

    sandbox.presentCertificate("pins", ServerCertificate::privateRoot);
    refresh();
    EXPECT_EQ(pinsRequestCount(), 1);
}

TEST_F(PinsListTest, HostsMatchWithoutCaseAndRepeatedOnesAreMerged)
{
    const QString host = sandbox.host("echo");
    const Pin real{.pin = sandbox.pin("echo")};
    const Pin junk{.pin = "not Base64"};
    const std::vector<std::pair<HostsAndPins, ChainKind>> cases{
        {{{host.toUpper(), {real}}}, ChainKind::valid},
        {{{host, {junk}}, {host.toUpper(), {real}}, {host, {junk}}}, ChainKind::valid},
        {{{host, {{.pin = sandbox.rootPin()}}}}, ChainKind::valid},
        {{{host, {junk}}}, ChainKind::corrupted},
        {{{host, {}}}, ChainKind::unknown},
        {{{"sub." + host, {junk}}}, ChainKind::unknown},
    };
    PinWardenCertificateChainValidator validator(std::make_shared<PinWardenConfigurationFactory>());
    for (const auto& [list, expected] : cases) {
        validator.setHostsAndPins(list);
        const ChainVerdict verdict = validator.validate(challengeOf("echo", ServerCertificate::trusted));
        EXPECT_EQ(verdict.state.kind, expected) << Json(list).serialize().toStdString();
    }
}

TEST(HostsAndPinsStorageTest, DownloadBeatsTheFallbackFileAfterARestartUnlessUnreadable)
{
    const QTemporaryDir folder;
    const QString fallbackPath = folder.filePath("hosts_and_pins.json");
    ASSERT_TRUE(store::writeFileAtomically(fallbackPath, otherList));
    const auto defaults = [&] { return std::make_shared<store::UserDefaults>(folder.filePath("defaults")); };
    const auto restart = [&] { return HostsAndPinsDefaultsStorage(defaults(), "pins", fallbackPath); };
    const HostsAndPins fallback{{"a.example", {{.pin = "A", .serial = "1"}}}};
    const HostsAndPins download{{"b.example", {{.pin = "B", .serial = "2"}, {.isOnline = false, .pin = "C"}}}};

    EXPECT_EQ(restart().hostsAndPins(), fallback);

    restart().saveHostsAndPins({download});
    EXPECT_EQ(restart().hostsAndPins(), download);
    EXPECT_EQ(defaults()->data("pins"),
              R"([{"host":"b.example","pins":[{"serial":"2","pin":"B"},{"serial":"","pin":"C","is_online":false}]}])");

    defaults()->set("pins", QByteArray("{}"));
    EXPECT_EQ(restart().hostsAndPins(), fallback);
}

TEST(HostsAndPinsListStateTest, IsMadeFromItsNumberOnly)
{
    const std::vector<std::pair<int, std::optional<SSLHostsAndPinsListState>>> cases{
        {-1, std::nullopt},           {0, initial},         {1, requestFailed},
        {2, wrongServiceCertificate}, {3, invalidResponse}, {4, std::nullopt},
    };
    for (const auto& [rawValue, state] : cases) {
        EXPECT_EQ(hostsAndPinsListStateFromRawValue(rawValue), state) << rawValue;
    }
}

} // namespace
} // namespace parvelo::pinning
