/*
 * Follows the pins list from its download to its use. The first tests script what the sandbox's
 * pins server answers, refresh, and compare the stored copy, the list state, the refusals, the log
 * codes and the metric events. They read the stored copy straight from the defaults under the key
 * "pins", so a refused answer shows as bytes left unchanged. The later ones leave the service out
 * and try the validator, the storage with its fallback file, the host rules and the numbers of the
 * states directly.
 */
#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"
#include "kits/pinning/warden/PinWardenCertificateChainValidator.h"
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"
#include "platform/core/encoding/Base64.h"
#include "platform/store/Files.h"
#include "tests/pinning/PinningFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <limits>

namespace parvelo::pinning {
namespace {

using test::ServerCertificate;
using testing::ElementsAre;
using ChainKind = SSLCertificateChainCorruptedState::Kind;
using enum SSLHostsAndPinsListState;
using PinsListTest = PinningFixture;

// Well formed, but its pin "A" is no digest. With the status 200 it is refused for that pin; with
// 500 the status is what gets reported.
constexpr char otherList[] = R"({"payload": [{"host": "a.example", "pins": [{"serial": "1", "pin": "A"}]}]})";

/// A pin of no key: the Base64 of 32 bytes.
QString pinOf(char filler)
{
    // 32 bytes, the length of a SHA-256 digest, encode to 43 characters and one "=". The result
    // passes the check of form that "A" fails, and different fillers give lists that can be told
    // apart.
    return encodeBase64(QByteArray(32, filler));
}

// Each answer fails for a reason of its own, so the refusals, compared in order, show which check
// caught it. The delegate and the log hear of each failure, the metrics of the first one only.
TEST_F(PinsListTest, UnusableAnswersLeaveTheStoredList)
{
    start();
    // The bytes that the good answer to start() left; each refusal below must keep exactly these.
    const auto stored = store::UserDefaults::standard()->data("pins");
    ASSERT_TRUE(stored);

    const std::vector<test::SandboxScript> unusable{
        {.status = 200, .body = R"({"payload": []})"},
        {.status = 200, .body = "junk"},
        {.status = 200, .body = R"({"payload": [{"host": "a.example", "pins": [{"pin": "A"}]}]})"},
        {.status = 200, .body = R"({"payload": [{"host": "a.example", "pins": []}]})"},
        {.status = 200, .body = otherList},
        {.status = 204},
        {.status = 500, .body = otherList},
    };
    for (const test::SandboxScript& script : unusable) {
        sandbox.script("pins", script);
        refresh();
        EXPECT_EQ(store::UserDefaults::standard()->data("pins"), stored) << script.body.toStdString();
    }
    // One more refresh, with no new script. The states, refusals and codes expected below number
    // seven, as many as the scripts, so this one must add none, and the state stays
    // invalidResponse.
    refresh();

    EXPECT_EQ(service->hostsAndPinsListState(), invalidResponse);
    EXPECT_EQ(delegate->listStates.get(), std::vector(unusable.size(), invalidResponse));
    EXPECT_THAT(delegate->refusals.get(),
                ElementsAre("It lists no host.", "The text is not valid JSON near byte 1.",
                            "payload[0].pins[0].serial: The key is missing.", "The host \"a.example\" has no pins.",
                            "The pin \"A\" of the host \"a.example\" is not the Base64 of a SHA-256 digest.",
                            "The answer is empty.", "The answer has the status 500."));
    EXPECT_EQ(loggedCodes(), QStringList(qsizetype(unusable.size()), "cpll"));
    // The success is that of start(); the seven failures after it make a single event.
    EXPECT_THAT(events(), ElementsAre("sslPinning.pinUpdate.success{}",
                                      R"(sslPinning.pinUpdate.fail{"errorType":"otherError"})"));
}

// The list is kept in the defaults, whose file has a cap, and is no larger than its fallback file may be.
TEST_F(PinsListTest, AListLargerThanTheFallbackFileMayBeIsNotTaken)
{
    start();
    const auto stored = store::UserDefaults::standard()->data("pins");
    ASSERT_TRUE(stored);
    // The defaults hold the bare array, while the service sends it under "payload", so the list is
    // taken apart here and wrapped again below.
    QJsonArray payload = QJsonDocument::fromJson(*stored).array();
    payload.append(QJsonObject{{"host", "extra.example"},
                               {"pins", QJsonArray{QJsonObject{{"serial", "1"}, {"pin", pinOf('x')}}}}});
    const QByteArray list = "{\"payload\": " + QJsonDocument(payload).toJson(QJsonDocument::Compact) + "}";

    // Spaces before JSON change its length but not its meaning, so size alone can be the reason
    // for refusal: this body is over the limit by list.size() bytes.
    sandbox.script("pins", {.status = 200, .body = QByteArray(maxHostsAndPinsFileSize, ' ') + list});
    refresh();
    EXPECT_EQ(store::UserDefaults::standard()->data("pins"), stored);

    // The limit itself is allowed: the padding and the list together make exactly
    // maxHostsAndPinsFileSize bytes.
    sandbox.script("pins", {.status = 200, .body = QByteArray(maxHostsAndPinsFileSize - list.size(), ' ') + list});
    refresh();
    EXPECT_TRUE(store::UserDefaults::standard()->data("pins").value_or("").contains("extra.example"));
}

// Only the pins service's own host is held to its root: a server that a redirect leads to elsewhere may be vouched for
// by any root that the machine trusts, so its list would pin the backend to a key of the redirect's choice.
TEST_F(PinsListTest, AListThatARedirectFetchesFromAnotherHostIsNotTaken)
{
    start();
    const auto stored = store::UserDefaults::standard()->data("pins");
    ASSERT_TRUE(stored);
    // The pin has the form of a digest, so nothing in the list itself explains the refusal
    // expected below.
    const QString elsewhere =
        R"({"payload": [{"host": "a.example", "pins": [{"serial": "1", "pin": ")" + pinOf('a') + R"("}]}]})";
    sandbox.script("echo", {.status = 200, .body = elsewhere.toUtf8()});
    sandbox.script("pins", {.status = 302, .headers = {{"Location", sandbox.url("echo", "/v1")}}});
    refresh();

    // Shows that the redirect was followed and its answer fetched: what is refused is the answer,
    // not the redirect.
    EXPECT_EQ(sandbox.requests("echo").size(), 1U);
    EXPECT_EQ(store::UserDefaults::standard()->data("pins"), stored);
    EXPECT_EQ(service->hostsAndPinsListState(), invalidResponse);
    EXPECT_THAT(delegate->refusals.get(),
                ElementsAre("The answer comes from " + sandbox.host("echo") + ", not from the pins service's host."));
}

// The lists carry no version or date: of two answers, the one to the later request is the newer, whichever comes last.
TEST_F(PinsListTest, AnAnswerToAnEarlierRequestDoesNotReplaceTheListOfALaterOne)
{
    start();
    const auto stored = store::UserDefaults::standard()->data("pins");
    ASSERT_TRUE(stored);
    // Adds a host to the stored list, so that its name in the defaults tells whether this older
    // answer was taken.
    QJsonArray older = QJsonDocument::fromJson(*stored).array();
    older.append(QJsonObject{{"host", "retired.example"},
                             {"pins", QJsonArray{QJsonObject{{"serial", "1"}, {"pin", pinOf('r')}}}}});
    const QByteArray olderList = "{\"payload\": " + QJsonDocument(older).toJson(QJsonDocument::Compact) + "}";

    sandbox.script("pins", {.status = 200, .body = olderList, .held = true});
    const auto hasEnded = std::make_shared<std::atomic<bool>>(false);
    service->requestHostsAndPins([hasEnded] { *hasEnded = true; });
    // The first request was that of start(), the second is the held one. Without this wait the
    // refresh below could send its request first, and the held one would no longer be the earlier.
    ASSERT_TRUE(sandbox.waitForRequests("pins", "/v1", 2));
    refresh();
    // The later request has ended by now, so the held answer is sure to come last.
    sandbox.release("pins");
    ASSERT_TRUE(test::waitUntil([&] { return hasEnded->load(); }));
    EXPECT_EQ(store::UserDefaults::standard()->data("pins"), stored);

    // A copy of another start of the machine is older than any answer of this one.
    const auto defaults = store::UserDefaults::standard();
    // Gives the stored copy the greatest time there is, but under another boot id. If the times
    // were compared without the ids, no answer could ever be newer; as the ids differ, the answer
    // must be taken.
    QVariantMap requestedAt = defaults->dictionary("pins.requestedAt").value();
    requestedAt.insert("bootId", QByteArray("another start"));
    requestedAt.insert("sinceBootMs", std::numeric_limits<qint64>::max());
    defaults->set("pins.requestedAt", requestedAt);
    sandbox.script("pins", {.status = 200, .body = olderList});
    refresh();
    EXPECT_TRUE(defaults->data("pins").value_or("").contains("retired.example"));
    // Passing over the outdated answer is no refusal: the delegate is told nothing.
    EXPECT_THAT(delegate->refusals.get(), testing::IsEmpty());
}

TEST_F(PinsListTest, UnreachableServiceIsLoggedEachTimeAndCountedOnce)
{
    // Must come before start(), which builds the service from this configuration.
    configuration.hostAndPinsURL.setPort(1);
    start();
    refresh();

    EXPECT_EQ(service->hostsAndPinsListState(), requestFailed);
    // One code for the request in start() and one for the refresh, though the metric below is
    // counted once.
    EXPECT_THAT(loggedCodes(), ElementsAre("cpue", "cpue"));
    EXPECT_THAT(events(), ElementsAre(R"(sslPinning.pinUpdate.fail{"errorType":"hostUnavailableError"})"));
}

TEST_F(PinsListTest, PinsServiceMustLeadToItsOwnRootWhateverTheLetterCase)
{
    // The service now expects the private root, while the sandbox's pins server still presents a
    // chain that leads elsewhere.
    configuration.resources.serviceRootCertificate = sandbox.rootPem(test::SandboxRoot::private_);
    start();

    // The connection is given up over the certificate, before any request is sent over it.
    EXPECT_EQ(pinsRequestCount(), 0);
    EXPECT_THAT(delegate->listStates.get(), ElementsAre(wrongServiceCertificate));
    EXPECT_THAT(loggedCodes(), ElementsAre("cpswc"));
    EXPECT_THAT(events(), ElementsAre(R"(sslPinning.pinUpdate.fail{"errorType":"wrongCertificateError"})"));

    net::AuthChallenge challenge = challengeOf("pins", ServerCertificate::trusted);
    // Host names ignore letter case, so the upper-case name must still be held to the service's
    // own root.
    challenge.host = challenge.host.toUpper();
    submit(challenge);
    // A challenge without a trust has no chain to check, and at this host it is cancelled too.
    submit({challenge.host, std::nullopt});
    EXPECT_THAT(awaitAnswers(2), ElementsAre(net::ChallengeDisposition::cancelAuthenticationChallenge,
                                             net::ChallengeDisposition::cancelAuthenticationChallenge));

    // A web view's page at that host is checked like any other.
    service->handleWebViewChallenge(challenge, recordingAnswer());
    EXPECT_THAT(awaitAnswers(1), ElementsAre(testing::Ne(net::ChallengeDisposition::cancelAuthenticationChallenge)));

    // With a chain that leads to the expected root the request gets through: the count goes from 0
    // to 1, which shows that the certificate alone stood in the way.
    sandbox.presentCertificate("pins", ServerCertificate::privateRoot);
    refresh();
    EXPECT_EQ(pinsRequestCount(), 1);
}

TEST_F(PinsListTest, HostsMatchWithoutCaseAndRepeatedOnesAreMerged)
{
    const QString host = sandbox.host("echo");
    const Pin real{.pin = sandbox.pin("echo")};
    const Pin junk{.pin = "not Base64"};
    // In the second case one host has three entries, junk, real, junk, and is valid: the pins are
    // merged and one match is enough, wherever it stands. The third matches the root of the chain,
    // not the server's own certificate. A host with an empty list of pins is unknown, not
    // corrupted, and a pin for "sub." says nothing of the host above it.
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
        // Replaces the previous list. Were the lists added up, the last two cases would still find
        // pins for the host and not be unknown.
        validator.setHostsAndPins(list);
        const ChainVerdict verdict = validator.validate(challengeOf("echo", ServerCertificate::trusted));
        EXPECT_EQ(verdict.state.kind, expected) << Json(list).serialize().toStdString();
    }
}

TEST(HostsAndPinsStorageTest, DownloadBeatsTheFallbackFileAfterARestartUnlessUnreadable)
{
    const QTemporaryDir folder;
    const QString fallbackPath = folder.filePath("hosts_and_pins.json");
    const QString fallbackFile = R"({"payload": [{"host": "a.example", "pins": [{"serial": "1", "pin": "%1"}]}]})";
    ASSERT_TRUE(store::writeFileAtomically(fallbackPath, fallbackFile.arg(pinOf('a')).toUtf8()));
    // Makes a new object over the same path at each call, so what a later one reads has to come
    // from the file, as after a real restart.
    const auto defaults = [&] { return std::make_shared<store::UserDefaults>(folder.filePath("defaults")); };
    const auto restart = [&] { return HostsAndPinsDefaultsStorage(defaults(), "pins", fallbackPath); };
    const HostsAndPins fallback{{"a.example", {{.pin = pinOf('a'), .serial = "1"}}}};
    const HostsAndPins download{
        {"b.example", {{.pin = pinOf('b'), .serial = "2"}, {.isOnline = false, .pin = pinOf('c')}}}};

    // Nothing is stored yet, so the fallback file is used.
    EXPECT_EQ(restart().hostsAndPins(), fallback);

    restart().saveHostsAndPins({download}, Clock::current()->bootTime());
    EXPECT_EQ(restart().hostsAndPins(), download);
    // Pins the stored form, which later starts must be able to read: a bare array without
    // "payload", an empty serial written out, and "is_online" written only where it is false.
    EXPECT_EQ(defaults()->data("pins"), QString(R"([{"host":"b.example","pins":[{"serial":"2","pin":"%1"},)"
                                                R"({"serial":"","pin":"%2","is_online":false}]}])")
                                            .arg(pinOf('b'), pinOf('c'))
                                            .toUtf8());

    // Valid JSON, but an object where an array is expected: the copy counts as unreadable, and the
    // fallback file is used again.
    defaults()->set("pins", QByteArray("{}"));
    EXPECT_EQ(restart().hostsAndPins(), fallback);
}

// The stored copy is tried first and the fallback file after it, both under the same rules; each
// refusal names the source it concerns.
TEST(HostsAndPinsStorageTest, EachListIsTakenOnlyIfItPinsTheRequiredHostsAndOnlyWithPins)
{
    const QTemporaryDir folder;
    const QString fallbackPath = folder.filePath("hosts_and_pins.json");
    const auto defaults = std::make_shared<store::UserDefaults>(folder.filePath("defaults"));
    // Declared before the storage, whose callback holds a reference to it.
    std::vector<RefusedHostsAndPins> refusals;
    const HostsAndPinsDefaultsStorage storage(
        defaults, "pins", fallbackPath,
        HostsAndPinsRules::pinning({{"backend.baseUrl", QUrl("https://Orders.Example:8443/")}}),
        [&](const RefusedHostsAndPins& refusal) { refusals.push_back(refusal); });
    const QString list = R"([{"host": "%1", "pins": [{"serial": "1", "pin": "%2"}]}])";
    // Upper case on purpose: it must satisfy the rule for "Orders.Example", whose port plays no
    // part either.
    const QString good = list.arg("ORDERS.example", pinOf('a'));
    ASSERT_TRUE(store::writeFileAtomically(fallbackPath, R"({"payload": )" + good.toUtf8() + "}"));
    using enum HostsAndPinsSource;

    // In the third case, index 42 is the last character before the "=". The digest ends in the
    // bytes 0x61 0x61, which encode to "YWE="; "E" is 000100, and its two lowest bits are only
    // padding. "F" is 000101 and sets one of them, so the text is not what encoding a digest
    // gives. The fourth shows that a long pin is cut to 60 characters in the message, with its
    // full length added.
    const std::vector<std::pair<QString, QString>> cases{
        {list.arg("cdn.example", pinOf('a')),
         R"(It leaves out "orders.example", the host of "backend.baseUrl", which must be pinned; if that setting names )"
         R"(a wrong host, mend it.)"},
        {list.arg("", pinOf('a')), "Its entry 0 names no host."},
        // Not written as the digest's own Base64: its last character has bits that no digest sets.
        {list.arg("orders.example", pinOf('a').replace(42, 1, u'F')),
         R"(The pin ")" + pinOf('a').replace(42, 1, u'F')
             + R"(" of the host "orders.example" is not the Base64 of a SHA-256 digest.)"},
        {list.arg("orders.example", QString(100, u'x')),
         R"(The pin ")" + QString(60, u'x')
             + R"(…" (100 characters) of the host "orders.example" is not the Base64 of a SHA-256 digest.)"},
    };
    for (const auto& [stored, problem] : cases) {
        defaults->set("pins", stored.toUtf8());
        refusals.clear();
        // The good list comes from the fallback file, and the single refusal below concerns the
        // stored copy alone.
        EXPECT_EQ(storage.hostsAndPins(), decodeJson<HostsAndPins>(good.toUtf8()).value()) << problem.toStdString();
        EXPECT_THAT(refusals, ElementsAre(RefusedHostsAndPins{storedCopy, problem}));
    }

    // With no stored copy there is nothing to refuse in it, so the one refusal expected is that of
    // the file, which is one byte over the limit. With neither source usable there is no list at
    // all, rather than an empty one.
    defaults->remove("pins");
    ASSERT_TRUE(store::writeFileAtomically(fallbackPath, QByteArray(maxHostsAndPinsFileSize + 1, ' ')));
    refusals.clear();
    EXPECT_EQ(storage.hostsAndPins(), std::nullopt);
    EXPECT_THAT(refusals, ElementsAre(testing::Field(&RefusedHostsAndPins::source, fallbackFile)));
}

/// A host that the list leaves out is told by every setting on it, whatever their letter case or port, for the list may
/// be right and those settings wrong; a host that it lists is not held against it.
TEST(HostsAndPinsRulesTest, AHostLeftOutIsToldByTheSettingsOnIt)
{
    // Five settings but three hosts: the two on cdn.example differ in case and port, the two on
    // acquiring.example in port, and each pair counts as one host.
    const auto rules = HostsAndPinsRules::pinning({
        {"backend.baseUrl", QUrl("https://orders.example")},
        {"configuration.baseUrl", QUrl("https://CDN.example:8443")},
        {"configuration.contractUrl", QUrl("https://cdn.example/contract.pdf")},
        {"acquiring.baseUrl", QUrl("https://acquiring.example")},
        {"acquiring.configBaseUrl", QUrl("https://acquiring.example:9443")},
    });
    const auto entry = [](const QString& host) {
        return BRMSSLPinningPayload{.host = host, .pins = {{.pin = pinOf('a')}}};
    };
    // Each of the first three lists leaves out one host. Two settings on it are joined by "and"
    // and the advice is in the plural; a single one gets the singular. In the last list
    // "other.example" is on no setting, and an extra host is no problem.
    const std::vector<std::pair<HostsAndPins, std::optional<QString>>> cases{
        {{entry("orders.example"), entry("acquiring.example")},
         R"(It leaves out "cdn.example", the host of "configuration.baseUrl" and "configuration.contractUrl", which )"
         R"(must be pinned; if those settings name a wrong host, mend them.)"},
        {{entry("orders.example"), entry("Cdn.Example")},
         R"(It leaves out "acquiring.example", the host of "acquiring.baseUrl" and "acquiring.configBaseUrl", which )"
         R"(must be pinned; if those settings name a wrong host, mend them.)"},
        {{entry("cdn.example"), entry("acquiring.example")},
         R"(It leaves out "orders.example", the host of "backend.baseUrl", which must be pinned; if that setting )"
         R"(names a wrong host, mend it.)"},
        {{entry("orders.example"), entry("cdn.example"), entry("ACQUIRING.example"), entry("other.example")},
         std::nullopt},
    };
    for (const auto& [list, problem] : cases) {
        EXPECT_EQ(problemOf(list, rules), problem);
    }
}

// Tries the numbers just outside the range as well: -1 and 4 give no state, rather than the
// nearest one or an enum value without a name.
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
