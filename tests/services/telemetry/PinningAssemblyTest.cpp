/*
 * Checks which list of pins governs TLS connections and what the console says of a list or a
 * server at fault. A test arranges the possible sources, namely the download scripted in the
 * sandbox, the copy kept in the user defaults and the fallback file, then builds an assembly and
 * takes its pinning service, through which connects() tries the "echo" server. The download runs
 * in the background, so a test first waits for the stored copy, a request or a console line,
 * whichever its case is sure to produce.
 */
#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "ParveloSDK/Services/Pinning/ParveloSSLPinningServiceAssembly.h"
#include "ParveloSDK/Services/Pinning/PinsListWarning.h"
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
    // Probes the "echo" server with the handler answering its TLS challenges, and tells whether
    // that succeeded. Each call makes its own session, so a certificate changed between two calls
    // is met by a new connection.
    bool connects(const std::shared_ptr<net::ChallengeHandler>& handler)
    {
        // Shared with the completion, which may run on another thread or come after the wait below
        // has given up.
        const auto outcome = std::make_shared<Guarded<std::optional<bool>>>();
        net::HttpSession session(net::HttpSessionConfiguration::ephemeral(), handler);
        session.probe(QUrl(sandbox.url("echo")), [outcome](Result<void> result) { outcome->set(result.has_value()); });
        EXPECT_TRUE(waitUntil([&] { return outcome->get().has_value(); }));
        // If no result came in time, value() throws and the test fails, so silence is not mistaken
        // for a refusal.
        return outcome->get().value();
    }

    // A stored copy is the sign that a download was accepted; the idle queues then show that the
    // work following it is done too. A copy left from before satisfies the first wait at once, so
    // a test that needs a fresh download must remove the key beforehand.
    static bool awaitDownload()
    {
        const auto isStored = [] {
            return store::UserDefaults::standard()
                ->data(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey)
                .has_value();
        };
        return waitUntil(isStored) && waitUntilQueuesIdle();
    }

    /// The backend, which every list must pin, is played by "echo".
    [[nodiscard]] std::pair<QString, QUrl> backendServer() const
    {
        // The name is that of the setting, which the console messages quote when the host is
        // missing from a list.
        return {"backend.baseUrl", QUrl(sandbox.url("echo"))};
    }

    Sandbox sandbox;
    // Built from the sandbox's settings, hence declared after it. decodeJson() takes text, so the
    // "pinning" object is first turned back into JSON.
    PinningSettings settings =
        decodeJson<PinningSettings>(QJsonDocument(sandbox.settings()["pinning"].toObject()).toJson()).value();
};

TEST_F(PinningAssemblyTest, OneDownloadPutsThePinsIntoForce)
{
    ParveloSSLPinningServiceAssembly assembly(settings, {backendServer()}, version);
    const auto service = assembly.httpPublicKeyPinningService();
    // Asking again gives the same service, and the single request expected below shows that it
    // starts no second download.
    EXPECT_EQ(assembly.httpPublicKeyPinningService(), service);
    ASSERT_TRUE(awaitDownload());

    EXPECT_TRUE(connects(service));
    const auto requests = sandbox.requests("pins", "/v1");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].query, "platform=ios&appVersion=1.0.19&origin=bnpl_sdk_ios&appName=parvelo_sdk");

    // Listens only from here, so that the exact comparison below is with the lines of the refused
    // connection.
    const ConsoleMessages console;
    // The chain still ends in the sandbox's root, as the message below lists, so it is the changed
    // key that makes the pins refuse it.
    sandbox.presentCertificate("echo", ServerCertificate::otherKey);
    EXPECT_FALSE(connects(service));
    EXPECT_EQ(console.lines(), QStringList{"ParveloSDK settings: the pins list downloaded from \"pinning.pinsUrl\", "
                                           + sandbox.url("pins", "/v1") + ", and kept in the defaults file "
                                           + store::UserDefaults::standard()->filePath() + ", gives the host "
                                           + sandbox.host("echo") + " the pins \"" + sandbox.pin("echo")
                                           + "\", and none of them is of a key of its server's certificates (\""
                                           + sandbox.pin("echo", ServerCertificate::otherKey) + "\", \""
                                           + sandbox.rootPin() + "\"), so that server is refused."});
}

/// The line of a fallback file whose pins for the backend, played by "echo", are of none of its keys.
QString unfitFallbackLine(const QString& path, const Sandbox& sandbox, const QString& consequence)
{
    // Here the roles are swapped: the list holds the pin of the other key, while the server
    // presents its usual one. The consequence ends the sentence, because a file in force refuses
    // the server and one in reserve only would.
    return "ParveloSDK settings: \"pinning.fallbackPinsFile\", " + path + ", gives the host " + sandbox.host("echo")
           + " the pins \"" + sandbox.pin("echo", ServerCertificate::otherKey)
           + "\", and none of them is of a key of its server's certificates (\"" + sandbox.pin("echo") + "\", \""
           + sandbox.rootPin() + "\"), so that server " + consequence + '.';
}

TEST_F(PinningAssemblyTest, FallbackListHoldsBeforeAnyDownloadAndAServerItRefusesIsToldNamingItsFile)
{
    const ConsoleMessages console;
    const QTemporaryDir folder;
    settings.fallbackPinsFile = folder.filePath("hosts_and_pins.json");
    const QString list = R"({"payload": [{"host": "%1", "pins": [{"serial": "1", "pin": "%2"}]}]})";
    // Pins a key that the server does not have, so a refused connection proves that the file is in
    // force; the system's roots alone would let it through.
    const QString staleList = list.arg(sandbox.host("echo"), sandbox.pin("echo", ServerCertificate::otherKey));
    ASSERT_TRUE(store::writeFileAtomically(*settings.fallbackPinsFile, staleList.toUtf8()));
    // The first request is held open, which keeps the assembly without a downloaded list while
    // connections are tried; any later request fails at once.
    sandbox.script("pins", {.status = 500, .held = true});
    sandbox.script("pins", {.status = 500, .times = SandboxScript::always});

    // An optional lets the test destroy the assembly while it still holds the service and a
    // download is under way.
    auto assembly = std::make_optional<ParveloSSLPinningServiceAssembly>(settings, QList{backendServer()}, version);
    const auto service = assembly->httpPublicKeyPinningService();
    ASSERT_TRUE(sandbox.waitForRequests("pins"));
    EXPECT_FALSE(connects(service));
    // A second refusal for the same reason must add no second line, as the count below checks.
    EXPECT_FALSE(connects(service));

    assembly.reset();
    sandbox.release("pins");
    // The held answer arrives after the assembly has gone. Once it is dealt with, the test's own
    // reference must be the last one, so a count above 1 means that something still keeps the
    // service alive.
    EXPECT_TRUE(waitUntil([&] { return service.use_count() == 1; }));
    EXPECT_EQ(console.linesWith(unfitFallbackLine(*settings.fallbackPinsFile, sandbox, "is refused")).size(), 1)
        << console.lines().join('\n').toStdString();
}

/// While the pins service answers, the fallback file is not in force, and a mistake in it would show only at its first
/// outage; so each server that answers is held to the file as well, which only tells.
TEST_F(PinningAssemblyTest, AFallbackFileThatWouldRefuseAServerIsToldOnceWhileTheDownloadedListHolds)
{
    const QString list = R"({"payload": [{"host": "%1", "pins": [{"serial": "1", "pin": "%2"}]}]})";
    const QTemporaryDir folder;
    settings.fallbackPinsFile = folder.filePath("hosts_and_pins.json");
    // The fitting file must produce no line at all, and the stale one a single line for two
    // connections. In both rounds the connections succeed, since the downloaded list decides.
    for (const bool isStale : {false, true}) {
        const QString pin = isStale ? sandbox.pin("echo", ServerCertificate::otherKey) : sandbox.pin("echo");
        ASSERT_TRUE(
            store::writeFileAtomically(*settings.fallbackPinsFile, list.arg(sandbox.host("echo"), pin).toUtf8()));
        // The first round leaves a stored copy, with which awaitDownload() would return in the
        // second before its own download had come.
        store::UserDefaults::standard()->remove(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey);
        const ConsoleMessages console;

        ParveloSSLPinningServiceAssembly assembly(settings, {backendServer()}, version);
        const auto service = assembly.httpPublicKeyPinningService();
        ASSERT_TRUE(awaitDownload());
        EXPECT_TRUE(connects(service));
        EXPECT_TRUE(connects(service));

        // The line about the file may still be on its way when connects() returns. Without this
        // wait the round that expects silence could pass too early.
        EXPECT_TRUE(waitUntilQueuesIdle());
        const QString line = unfitFallbackLine(*settings.fallbackPinsFile, sandbox,
                                               "would be refused whenever the file stands in, while no downloaded "
                                               "pins list can be used");
        EXPECT_EQ(console.lines(), isStale ? QStringList{line} : QStringList{}) << isStale;
    }
}

TEST_F(PinningAssemblyTest, AnAnswerThatIsNoListIsToldNamingTheSettingAndTheSystemRootsHold)
{
    const ConsoleMessages console;
    sandbox.script("pins", {.status = 200, .body = "no list"});
    ParveloSSLPinningServiceAssembly assembly(settings, {backendServer()}, version);
    const auto service = assembly.httpPublicKeyPinningService();
    // A refused answer is not stored, so awaitDownload() would wait in vain; the console line is
    // the sign that the answer has been handled.
    ASSERT_TRUE(waitUntil([&] { return !console.lines().isEmpty(); }));

    EXPECT_TRUE(connects(service));
    EXPECT_EQ(console.lines(),
              QStringList{"ParveloSDK settings: the answer of \"pinning.pinsUrl\", " + sandbox.url("pins", "/v1")
                          + ", is no list of hosts and pins that can be used: The text is not valid JSON near byte 2. "
                            "So until a list comes, servers are checked against \"pinning.fallbackPinsFile\" or the "
                            "system's roots only."});
}

/// A list read from a file, or downloaded, is put into force only if every host has pins that are pins, and the
/// backend is among them: anything less would leave the backend unpinned, or refuse every connection to a host without
/// a word. The stored copy of the last download is checked like the rest, and gives way to the fallback file, which
/// here pins the backend to a key that it does not have, so that a connection shows which list is in force.
TEST_F(PinningAssemblyTest, ListsThatWouldLeaveTheBackendUnpinnedOrPinnedToNoKeyAreToldAndNotUsed)
{
    const QString backend = sandbox.host("echo");
    const QString pin = sandbox.pin("echo");
    const QString entry = R"({"host": "%1", "pins": [{"serial": "01", "pin": "%2"}]})";
    // The file wraps its list in a "payload" object, whereas the stored copies below are bare
    // arrays.
    const QString staleFallback = R"({"payload": [%1]})";
    const QString defaultsFile = store::UserDefaults::standard()->filePath();
    const QString storedCopy = "ParveloSDK: the copy of the last downloaded pins list, in the defaults file "
                               + defaultsFile + ", is not used: ";
    const QTemporaryDir folder;
    settings.fallbackPinsFile = folder.filePath("hosts_and_pins.json");
    const QString fallbackFile =
        "ParveloSDK settings: \"pinning.fallbackPinsFile\", " + *settings.fallbackPinsFile + ", is not used: ";
    const QString leftOutBackend = "It leaves out \"" + backend
                                   + "\", the host of \"backend.baseUrl\", which must be pinned; if that setting names "
                                     "a wrong host, mend it.";

    // One row: the copy in the defaults, empty for none; the one entry of the fallback file;
    // whether the backend can then be reached; and the line that must be told once.
    struct Case {
        QString stored;
        QString fallback;
        bool connects;
        QString said;
    };
    // In the first five rows the stored copy is at fault and the file is well formed but pins
    // another key, so a refused connection shows that the file took over. In the last two there is
    // no copy and the file itself is at fault, so neither is used and the connection succeeds on
    // the system's roots.
    const std::vector<Case> cases{
        {"[]", entry.arg(backend, sandbox.pin("echo", ServerCertificate::otherKey)), false,
         storedCopy + "It lists no host."},
        {QString(R"([{"host": "%1", "pins": []}])").arg(backend),
         entry.arg(backend, sandbox.pin("echo", ServerCertificate::otherKey)), false,
         storedCopy + "The host \"" + backend + "\" has no pins."},
        {"[" + entry.arg("other.example", pin) + "]",
         entry.arg(backend, sandbox.pin("echo", ServerCertificate::otherKey)), false, storedCopy + leftOutBackend},
        {"[" + entry.arg(backend, "not base64 !!") + "]",
         entry.arg(backend, sandbox.pin("echo", ServerCertificate::otherKey)), false,
         storedCopy + "The pin \"not base64 !!\" of the host \"" + backend
             + "\" is not the Base64 of a SHA-256 digest."},
        // Base64, but of no SHA-256 digest.
        {"[" + entry.arg(backend, pin.first(40) + "==") + "]",
         entry.arg(backend, sandbox.pin("echo", ServerCertificate::otherKey)), false,
         storedCopy + "The pin \"" + pin.first(40) + "==\" of the host \"" + backend
             + "\" is not the Base64 of a SHA-256 digest."},
        {{},
         entry.arg(backend, "not base64 !!"),
         true,
         fallbackFile + "The pin \"not base64 !!\" of the host \"" + backend
             + "\" is not the Base64 of a SHA-256 digest."},
        {{}, entry.arg("other.example", pin), true, fallbackFile + leftOutBackend},
    };
    for (const Case& row : cases) {
        const auto defaults = store::UserDefaults::standard();
        if (row.stored.isEmpty()) {
            // Clears what an earlier row stored, since an empty value means no copy rather than an
            // empty one.
            defaults->remove(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey);
        } else {
            defaults->set(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey, row.stored.toUtf8());
        }
        ASSERT_TRUE(store::writeFileAtomically(*settings.fallbackPinsFile, staleFallback.arg(row.fallback).toUtf8()));
        // The first download, and the one that a refused connection asks for.
        sandbox.script("pins", {.status = 500});
        sandbox.script("pins", {.status = 500});
        // The sandbox's requests add up over the rows, so each row waits for one more than there
        // were before it.
        const std::size_t downloads = sandbox.requests("pins").size();
        const ConsoleMessages console;

        ParveloSSLPinningServiceAssembly assembly(settings, {backendServer()}, version);
        const auto service = assembly.httpPublicKeyPinningService();
        ASSERT_TRUE(sandbox.waitForRequests("pins", "/v1", downloads + 1));
        EXPECT_EQ(connects(service), row.connects) << row.said.toStdString();

        // Lets late lines arrive, so that a fault told twice would be counted twice.
        EXPECT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(console.linesWith(row.said).size(), 1) << console.lines().join('\n').toStdString();
        // A row whose connection is accepted may leave its second scripted answer unused, and that
        // would then answer the next row's download.
        sandbox.clearScripts("pins");
    }
}

/// Every server that the settings name is reached over pinned connections, and a list that leaves one out, downloaded
/// or stored, would have it judged by the system's roots alone.
TEST_F(PinningAssemblyTest, AListThatLeavesOutAServerOfTheSettingsIsToldNamingItAndNotUsed)
{
    // The whole settings are parsed, not just their "pinning" part, because the servers to be
    // pinned are named in other parts, such as "sso.baseUrl".
    const ParveloSettings all = ParveloSettings::parse(QJsonDocument(sandbox.settings()).toJson()).value();
    const QString backend = sandbox.host("backend");
    const QString signOn = all.sso.baseUrl.host();
    // Well formed and right about the backend, so what it leaves out is its only fault. It is a
    // bare array, which the download below wraps in "payload" and the stored copy uses as it is.
    const QString backendOnly =
        QString(R"([{"host": "%1", "pins": [{"serial": "01", "pin": "%2"}]}])").arg(backend, sandbox.pin("backend"));
    // The list may be right and the setting wrong, so the setting is named.
    const QString leftOut = "It leaves out \"" + signOn
                            + "\", the host of \"sso.baseUrl\", which must be pinned; if that setting names a wrong "
                              "host, mend it.";
    const auto defaults = store::UserDefaults::standard();
    // Reads the defaults anew at each call, as the blocks below change what is stored.
    const auto stored = [&] { return defaults->data(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey); };

    {
        const ConsoleMessages console;
        sandbox.script("pins", {.status = 200, .body = R"({"payload": )" + backendOnly.toUtf8() + "}"});
        ParveloSSLPinningServiceAssembly assembly(settings, all.pinnedServers(), version);
        const auto service = assembly.httpPublicKeyPinningService();
        ASSERT_TRUE(waitUntil([&] { return !console.lines().isEmpty(); }));
        // A refused download must not become the kept copy, or the next start would begin with it.
        EXPECT_EQ(stored(), std::nullopt);
        EXPECT_EQ(console.linesWith("is no list of hosts and pins that can be used: " + leftOut).size(), 1)
            << console.lines().join('\n').toStdString();
    }
    {
        // The scripted answer has been used up, so the sandbox now gives its own list, which must
        // name each server of the settings to be accepted.
        ParveloSSLPinningServiceAssembly assembly(settings, all.pinnedServers(), version);
        const auto service = assembly.httpPublicKeyPinningService();
        ASSERT_TRUE(awaitDownload());
        for (const auto& server : all.pinnedServers()) {
            const QString host = server.second.host();
            EXPECT_TRUE(stored().value_or("").contains(host.toUtf8())) << host.toStdString();
        }
    }
    {
        // Replaces the complete copy that the block above stored; the failing download then cannot
        // put a good one in its place.
        defaults->set(ParveloSSLPinningServiceAssembly::cachedHostsAndPinsDefaultsKey, backendOnly.toUtf8());
        sandbox.script("pins", {.status = 500});
        const ConsoleMessages console;
        ParveloSSLPinningServiceAssembly assembly(settings, all.pinnedServers(), version);
        const auto service = assembly.httpPublicKeyPinningService();
        ASSERT_TRUE(waitUntil([&] { return !console.linesWith(leftOut).isEmpty(); }));
        // The reason is worded alike for a download and for its kept copy, so the start of the
        // line shows which of them was refused.
        EXPECT_TRUE(console.linesWith(leftOut).first().startsWith("ParveloSDK: the copy of the last downloaded pins"));
    }
}

/// The kept copy is an earlier download, so a fault that both have, such as a setting whose host the service does not
/// pin, is one fault and told once; the fallback file's own is told besides, as is another fault of the download.
TEST_F(PinningAssemblyTest, AFaultOfBothTheDownloadAndItsKeptCopyIsToldOnce)
{
    ParveloSSLPinningServiceAssembly assembly(settings, {backendServer()}, version);
    const auto service = assembly.httpPublicKeyPinningService();
    // Called directly below, so the order of the refusals is the test's own; the assembly only
    // supplies the service to pass along.
    PinsListWarning warning(settings);
    const ConsoleMessages console;
    using enum pinning::HostsAndPinsSource;
    const QString both = "It lists the host \"x\" twice.";
    const QString another = "It lists the host \"y\" twice.";
    // Five refusals, three lines. The second repeats the first's problem and the fifth the
    // fourth's, each between the download and its copy, so they are not told again. The second
    // pair comes in the opposite order, which shows that either source may be first. The file's
    // refusal is told although its problem is the same.
    for (const auto& refusal : std::vector<pinning::RefusedHostsAndPins>{
             {.source = storedCopy, .problem = both},
             {.source = download, .problem = both},
             {.source = fallbackFile, .problem = both},
             {.source = download, .problem = another},
             {.source = storedCopy, .problem = another},
         }) {
        warning.didRefuseHostsAndPinsList(*service, refusal);
    }
    // Both problems end in "twice.", which leaves out other lines, such as those of the assembly's
    // own download.
    const QStringList told = console.linesWith("twice.");
    ASSERT_EQ(told.size(), 3) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("ParveloSDK: the copy of the last downloaded pins list")) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith("ParveloSDK settings: \"pinning.fallbackPinsFile\"")) << told[1].toStdString();
    EXPECT_TRUE(told[2].startsWith("ParveloSDK settings: the answer of \"pinning.pinsUrl\"")) << told[2].toStdString();
}

} // namespace
} // namespace parvelo::test
