#include "ParveloSDK/Parvelo.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/flow/SampleOrder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gmock/gmock.h>

#include <iostream>
#include <thread>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using ::testing::Contains;
using ::testing::Each;

/// Leaves the process without the sandbox's root, as an application started without `SSL_CERT_FILE` is.
class ForgottenRoot {
public:
    ForgottenRoot()
        : m_file(qgetenv("SSL_CERT_FILE"))
    {
        qunsetenv("SSL_CERT_FILE");
    }
    ~ForgottenRoot() { qputenv("SSL_CERT_FILE", m_file); }
    ForgottenRoot(const ForgottenRoot&) = delete;
    ForgottenRoot& operator=(const ForgottenRoot&) = delete;

private:
    QByteArray m_file;
};

QString joined(const QStringList& lines)
{
    return lines.join('\n');
}

// A mistake in the settings file, and what the loader tells of it. "{pins}" stands for the path of a pins file with
// `pinsFile` in it, and "{folder}" for the folder that holds it.
struct FileMistake {
    std::string name;
    QByteArray changes;
    QString line;
    QByteArray pinsFile{};
};

const QString outOfRange = "requestTimeout: The time must be from 1 to 60 seconds.";

const std::vector<FileMistake> fileMistakes{
    {"JunkPinsFile", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is not a list of hosts and pins: The text is not valid JSON near "
     "byte 1.",
     "hosts: all"},
    {"EmptyPinsFile", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is empty.", ""},
    {"PinsFileThatIsADevice", R"({"pinning": {"fallbackPinsFile": "/dev/null"}})",
     "pinning.fallbackPinsFile: /dev/null is not a regular file, but a device, a pipe or a socket."},
    {"PinsFileThatIsAFolder", R"({"pinning": {"fallbackPinsFile": "{folder}"}})",
     "pinning.fallbackPinsFile: {folder} is a folder, not a file."},
    {"PinsFileThatIsNotThere", R"({"pinning": {"fallbackPinsFile": "{folder}/none.json"}})",
     "pinning.fallbackPinsFile: There is no file {folder}/none.json."},
    {"CertificatesFolderThatIsAFile", R"({"threeDSecure": {"certificatesFolder": "/dev/null"}})",
     "threeDSecure.certificatesFolder: /dev/null is not a folder."},
    {"PinsFileOfAnotherShape", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is not a list of hosts and pins: payload: The key is missing.",
     R"({"hosts": []})"},
    {"PinsFileWithoutHosts", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is not a list of hosts and pins that can be used: It lists no host.",
     R"({"payload": []})"},
    {"PinsFileWithAPinThatIsNone", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is not a list of hosts and pins that can be used: The pin \"not "
     "base64 !!\" of the host \"{backend}\" is not the Base64 of a SHA-256 digest.",
     R"({"payload": [{"host": "{backend}", "pins": [{"serial": "01", "pin": "not base64 !!"}]}]})"},
    {"PinsFileWithoutTheBackend", R"({"pinning": {"fallbackPinsFile": "{pins}"}})",
     "pinning.fallbackPinsFile: The file {pins} is not a list of hosts and pins that can be used: It leaves out "
     "\"{backend}\", the host of \"backend.baseUrl\", which must be pinned; if that setting names a wrong host, "
     "mend it.",
     R"({"payload": [{"host": "cdn.example", "pins": [{"serial": "01", "pin": "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="}]}]})"},
    {"ConfigurationHostWithAPath", R"({"configuration": {"baseUrl": "https://cdn.example/static"}})",
     "configuration.baseUrl: The address must be a host, with a port if need be, and nothing after it."},
    {"UserAndPassword", R"({"backend": {"baseUrl": "https://shop:secret@orders.example"}})",
     "backend.baseUrl: The address must not carry a user or a password."},
    {"PortZero", R"({"sso": {"baseUrl": "https://id.example:0/auth"}})",
     "sso.baseUrl: The port must be a number from 1 to 65535."},
    {"DotSegments", R"({"sso": {"baseUrl": "https://id.example/sso/../auth"}})",
     R"(sso.baseUrl: The path must not have "." or ".." segments.)"},
    {"EscapedDotSegments", R"({"configuration": {"contractUrl": "https://cdn.example/%2e%2e/contract.pdf"}})",
     R"(configuration.contractUrl: The path must not have "." or ".." segments.)"},
    {"PinsAddressWithAQuery", R"({"pinning": {"pinsUrl": "https://pins.example/v1?environment=test"}})",
     R"(pinning.pinsUrl: The address must end in the path "/v1", with nothing after it.)"},
    {"TimeoutOfAMillisecond", R"({"requestTimeout": 0.001})", outOfRange},
    {"EndlessTimeout", R"({"requestTimeout": 1e300})", outOfRange},
    {"TimeoutOfFiveMinutes", R"({"requestTimeout": 300})", outOfRange},
    {"NullTimeout", R"({"requestTimeout": null})", "requestTimeout: Expected a number but found null."},
};

QJsonObject merged(QJsonObject base, const QJsonObject& changes)
{
    for (auto member = changes.begin(); member != changes.end(); ++member) {
        const QJsonValue inner = base.value(member.key());
        base[member.key()] = member->isObject() && inner.isObject()
                                 ? QJsonValue(merged(inner.toObject(), member->toObject()))
                                 : QJsonValue(*member);
    }
    return base;
}

TEST(SetupMistakeFileTest, EachMistakeIsRefusedNamingTheMember)
{
    const QJsonObject valid = Sandbox().settings();
    ASSERT_TRUE(ParveloSettings::parse(QJsonDocument(valid).toJson()));
    const QTemporaryDir folder;
    for (const FileMistake& mistake : fileMistakes) {
        SCOPED_TRACE(mistake.name);
        const QString pinsPath = folder.filePath(QString::fromStdString(mistake.name) + ".json");
        const QString backend = QUrl(valid["backend"]["baseUrl"].toString()).host();
        QFile pins(pinsPath);
        ASSERT_TRUE(pins.open(QIODevice::WriteOnly));
        pins.write(QByteArray(mistake.pinsFile).replace("{backend}", backend.toUtf8()));
        pins.close();
        const QByteArray changes = QByteArray(mistake.changes)
                                       .replace("{pins}", pinsPath.toUtf8())
                                       .replace("{folder}", folder.path().toUtf8());

        const auto settings =
            ParveloSettings::parse(QJsonDocument(merged(valid, QJsonDocument::fromJson(changes).object())).toJson());

        ASSERT_FALSE(settings);
        EXPECT_EQ(settings.error().description(), QString(mistake.line)
                                                      .replace("{pins}", pinsPath)
                                                      .replace("{folder}", folder.path())
                                                      .replace("{backend}", backend));
    }
}

TEST(SetupMistakeFileTest, TimesAtTheEndsOfTheRangeAreTaken)
{
    const QJsonObject valid = Sandbox().settings();
    for (const double seconds : {1.0, 60.0}) {
        QJsonObject changed = valid;
        changed["requestTimeout"] = seconds;
        const auto settings = ParveloSettings::parse(QJsonDocument(changed).toJson());
        ASSERT_TRUE(settings) << settings.error().description().toStdString();
        EXPECT_EQ(settings->requestTimeout, Seconds(seconds));
    }
}

class SetupMistakeTest;

/// A mistake that only a purchase shows, what the purchase ends with, and the line that tells why. "{pins}" stands for
/// the pins service's host, and "{backend}" and "{configuration}" for the host and port of those services.
struct PurchaseMistake {
    std::string name;
    std::function<void(SetupMistakeTest&)> make;
    ParveloPaymentCoordinatorResult result;
    QString line;
};

class SetupMistakeTest : public FaultFixture, public ::testing::WithParamInterface<PurchaseMistake> {
public:
    // For the mistakes to make.
    using FlowFixture::configuration;
    using FlowFixture::prepareFlow;
    using FlowFixture::sandbox;
    using FlowFixture::settings;

    const ConsoleMessages console;
    std::optional<ForgottenRoot> forgottenRoot;
};

const QString forgottenRootLine =
    "ParveloSDK: the customer is shown an error screen, error code CONS1-CONS2-CONNS1-NSURLED-1203: "
    "ConfigServiceError(receivingConfigFailed) - ConfigServiceError(configRequestFailed) - "
    "ConfigNetworkingServiceError(requestFailed) - NSURLErrorDomain(-1203): The server's certificate leads to no "
    "trusted root. ({configuration}, \"configuration.baseUrl\")";

const std::vector<PurchaseMistake> purchaseMistakes{
    {"WrongPinsServiceRoot",
     [](SetupMistakeTest& test) {
         test.settings.pinning.serviceRootCertificate = test.sandbox.rootPem(SandboxRoot::private_);
     },
     success,
     R"(ParveloSDK settings: the certificate of the pins service at {pins} does not lead to )"
     R"("pinning.serviceRootCertificate", so no pins list is downloaded; until a list comes, servers are checked )"
     R"(against "pinning.fallbackPinsFile" or the system's roots only.)"},
    {"PartnerIdWithASpace", [](SetupMistakeTest& test) { test.configuration.partner.id = "shop 1"; }, failure,
     R"(ParveloSDK cannot start a purchase. partner.id: "shop 1" cannot go into an address as it is: it must be )"
     R"(Latin letters, digits and -._~:@!$&'()*+,;= only, with no space or slash.)"},
    {"AmountFinerThanAKopeck",
     [](SetupMistakeTest& test) { test.configuration.order.amount = *Decimal::parse("6990.555"); }, failure,
     "ParveloSDK cannot start a purchase. order.amount: 6990.555 is finer than a kopeck: an amount has at most two "
     "digits after the point."},
    {"ZeroAmount", [](SetupMistakeTest& test) { test.configuration.order.amount = Decimal(); }, failure,
     "ParveloSDK cannot start a purchase. order.amount: 0 is no amount to pay: it must be more than zero."},
    {"NegativeAmount", [](SetupMistakeTest& test) { test.configuration.order.amount = Decimal::fromKopecks(-699'000); },
     failure,
     "ParveloSDK cannot start a purchase. order.amount: -6990 is no amount to pay: it must be more than zero."},
    {"PriceFinerThanAKopeck",
     [](SetupMistakeTest& test) { test.configuration.order.items[0].price = *Decimal::parse("0.001"); }, failure,
     "ParveloSDK cannot start a purchase. order.items[0].price: 0.001 is finer than a kopeck: an amount has at most "
     "two digits after the point."},
    {"ItemWithoutAName", [](SetupMistakeTest& test) { test.configuration.order.items[0].name = ""; }, failure,
     "ParveloSDK: the customer is shown an error screen, error code OSE3-BRKRS4: BRKOrderServiceError(wrongResponse) - "
     "BRKResponseError(4): an item has no name"},
    {"ForgottenRootOnTheFirstRun", [](SetupMistakeTest& test) { test.forgottenRoot.emplace(); }, failure,
     forgottenRootLine},
    {"ForgottenRootAfterARunWithIt",
     [](SetupMistakeTest& test) {
         test.prepareFlow();
         test.forgottenRoot.emplace();
     },
     failure,
     "ParveloSDK: the customer is shown an error screen, error code BRKRS1-NSURLED-1203: BRKResponseError(1) - "
     "NSURLErrorDomain(-1203): The server's certificate leads to no trusted root. ({backend}, \"backend.baseUrl\")"},
    // Nothing listens there: the schedule and the sign-in need no backend, the order's creation after them does.
    {"BackendThatNobodyListensTo",
     [](SetupMistakeTest& test) { test.settings.backend.baseUrl = QUrl("https://127.0.0.1:1"); }, failure,
     "ParveloSDK: the customer is shown an error screen, error code BRKRS1-NSURLED-1004: BRKResponseError(1) - "
     "NSURLErrorDomain(-1004): Couldn't connect to server (127.0.0.1:1, \"backend.baseUrl\")"},
    // The copy that the earlier run kept stands in, and the purchase goes through.
    {"ConfigurationHostThatIsNoNameAfterARun",
     [](SetupMistakeTest& test) {
         test.prepareFlow();
         test.settings.configuration.baseUrl = QUrl("https://cdn.invalid:8443");
     },
     success,
     "ParveloSDK: the partner configuration could not be downloaded, so the purchase goes on with the copy of the "
     "last one: ConfigServiceError(configRequestFailed) - ConfigNetworkingServiceError(requestFailed) - "
     "NSURLErrorDomain(-1003): Couldn't resolve host name (cdn.invalid:8443, \"configuration.baseUrl\")"},
    {"ConfigurationHostThatIsNoName",
     [](SetupMistakeTest& test) { test.settings.configuration.baseUrl = QUrl("https://cdn.invalid:8443"); }, failure,
     "ParveloSDK: the customer is shown an error screen, error code CONS1-CONS2-CONNS1-NSURLED-1003: "
     "ConfigServiceError(receivingConfigFailed) - ConfigServiceError(configRequestFailed) - "
     "ConfigNetworkingServiceError(requestFailed) - NSURLErrorDomain(-1003): Couldn't resolve host name "
     "(cdn.invalid:8443, \"configuration.baseUrl\")"},
};

// A new customer tries as long as the purchase lets them, and then gives up. Each error screen has the same line.
TEST_P(SetupMistakeTest, TheDeveloperIsToldWhatIsWrong)
{
    prepare(routes::signIn);
    GetParam().make(*this);
    startPurchase();
    buyer.goOnUntil([this] { return buyer.errorCount() > 0 || screenOf(host) == Screen::shop; });
    buyer.leave();

    EXPECT_EQ(soundResult(), GetParam().result);
    const auto server = [](const QUrl& url) { return url.host() + ':' + QString::number(url.port(443)); };
    const QString line = QString(GetParam().line)
                             .replace("{pins}", sandbox.host("pins"))
                             .replace("{backend}", server(settings.backend.baseUrl))
                             .replace("{configuration}", server(settings.configuration.baseUrl));
    EXPECT_THAT(console.lines(), Contains(line).Times(line.contains("error screen") ? buyer.errorScreenCount() : 1))
        << joined(console.lines()).toStdString();
    EXPECT_THAT(console.linesWith("error screen"), Each(line)) << joined(console.lines()).toStdString();
    const bool hasStarted = !line.contains("cannot start a purchase");
    EXPECT_EQ(console.linesWith("ended with failure").size(), GetParam().result == failure && hasStarted ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(, SetupMistakeTest, ::testing::ValuesIn(purchaseMistakes),
                         [](const auto& mistake) { return mistake.param.name; });

// Its files, the payment records among them, are not found again under a binary renamed in a later release.
TEST(SetupMistakeIdTest, AnApplicationWithoutAnIdIsWarnedOnceAsItConfiguresTheSdk)
{
    const ConsoleMessages console;
    const QString givenName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName({});
    Parvelo::shared().configure(ParveloSettings());
    Parvelo::shared().configure(ParveloSettings());
    QCoreApplication::setApplicationName(givenName);

    EXPECT_EQ(console.linesWith("the application has no id of its own").size(), 1U)
        << joined(console.lines()).toStdString();
}

class StartMistakeTest : public FaultFixture {
protected:
    const ConsoleMessages console;
};

TEST_F(StartMistakeTest, BackendAddressWithAPathIsRefusedBeforeAnyScreen)
{
    settings.backend.baseUrl = QUrl(sandbox.url("backend", "/api"));
    prepare(routes::signIn);
    startPurchase();

    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(screenOf(host), Screen::shop);
    EXPECT_EQ(console.linesWith("backend.baseUrl").size(), 1U) << joined(console.lines()).toStdString();
    EXPECT_TRUE(sandbox.requests("backend").empty());
}

TEST_F(StartMistakeTest, AStartRefusedAndAStartThatRunsInOneTurnHaveAResultEach)
{
    prepare(routes::signIn);
    coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { results.push_back(result); };
    Parvelo::shared().configure(ParveloSettings());
    coordinator->start();
    Parvelo::shared().configure(settings);
    coordinator->start();

    EXPECT_EQ(waitForResult(), failure);
    buyer.goOnTo(Screen::schedule);
    buyer.leave();
    EXPECT_EQ(waitForResult(), dismissed);
    EXPECT_EQ(console.linesWith("cannot start a purchase").size(), 1U) << joined(console.lines()).toStdString();
}

TEST_F(StartMistakeTest, AStartOnAnotherThreadWhileAPurchaseRunsEndsInFailure)
{
    prepare(routes::signIn);
    startPurchase();
    buyer.goOnTo(Screen::schedule);
    std::thread([this] { coordinator->start(); }).join();

    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(screenOf(host), Screen::schedule);
    buyer.leave();
    EXPECT_EQ(waitForResult(), dismissed);
    EXPECT_EQ(console.linesWith("thread other than").size(), 1U) << joined(console.lines()).toStdString();
}

/// How far a host's purchase has come when its application ends, and how the coordinator is kept and the app ends.
struct HostEnd {
    std::string name;
    QStringList arguments;
    /// Started without the sandbox's root, so that the first request fails.
    bool isRootForgotten = false;
    /// The coordinator goes while the application lives, with a payment under way, and so names it.
    bool namesThePayment = false;
};

class HostEndTest : public ::testing::TestWithParam<HostEnd> {};

// The coordinator goes after the application, after its loop or within it, or never, with screens still up: the host's
// process ends with it, without a crash, without a word from the SDK but the payment left in flight, and without the
// engine finding a page of ours that outlives it.
TEST_P(HostEndTest, AHostThatEndsInMidPurchaseExitsQuietly)
{
    Sandbox sandbox;
    sandbox.setSwitch("backend", "scoringPolls", 1);
    const QTemporaryDir folder;
    QFile settings(folder.filePath("parvelo.json"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QJsonDocument(sandbox.settings()).toJson());
    settings.close();

    QProcess host;
    if (GetParam().isRootForgotten) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("SSL_CERT_FILE");
        host.setProcessEnvironment(environment);
    }
    host.start(QCoreApplication::applicationDirPath() + "/static_host",
               QStringList{settings.fileName()} + GetParam().arguments);
    ASSERT_TRUE(host.waitForFinished(120'000));

    const QString console = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << console.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << console.toStdString();
    EXPECT_FALSE(console.contains("ParveloSDK: the purchase ended")) << console.toStdString();
    EXPECT_FALSE(console.contains("WebEnginePage still not deleted")) << console.toStdString();
    EXPECT_EQ(console.count("is left pending: its coordinator was destroyed"), GetParam().namesThePayment ? 1 : 0)
        << console.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , HostEndTest,
    ::testing::Values(
        HostEnd{"NeverStarted", {phones::scored, cards::approved, "none", "global", "return"}},
        HostEnd{"OnTheSchedule", {phones::scored, cards::approved, "schedule", "global", "quit"}},
        HostEnd{"OnTheSmsCode", {phones::newCustomer, cards::approved, "smsCode", "local", "return"}},
        HostEnd{"OnTheCardScreen", {phones::scored, cards::approved, "newCard", "local", "quit"}},
        HostEnd{"OnTheBankPage", {phones::scored, cards::challengeV2, "challenge", "global", "quit"}},
        HostEnd{"OnAnErrorScreen", {phones::scored, cards::approved, "somethingWrong", "local", "quit"}, true},
        // The host hears nothing of a purchase whose coordinator goes after the loop, and so reads of no failure.
        HostEnd{
            "OnAnErrorScreenAfterTheLoop", {phones::scored, cards::approved, "somethingWrong", "main", "quit"}, true},
        // As the example shop does when its window is closed: the screens go only after the loop has ended.
        HostEnd{.name = "OnTheBankPageAfterTheLoop",
                .arguments = {phones::scored, cards::challengeV2, "challenge", "main", "quit"},
                .namesThePayment = true},
        HostEnd{.name = "OnTheOlderBankPageAfterTheLoop",
                .arguments = {phones::scored, cards::challengeV1, "challenge", "main", "quit"},
                .namesThePayment = true},
        HostEnd{.name = "OnTheBankPageWithinTheLoop",
                .arguments = {phones::scored, cards::challengeV2, "challenge", "loop", "quit"},
                .namesThePayment = true},
        HostEnd{.name = "OnTheBankPageWithoutALoop",
                .arguments = {phones::scored, cards::challengeV1, "challenge", "main", "return"},
                .namesThePayment = true},
        HostEnd{"OnTheBankPageNeverDestroyed", {phones::scored, cards::challengeV2, "challenge", "leaked", "quit"}},
        HostEnd{"OnTheClosedBankPageSheetAfterTheLoop",
                {phones::scored, cards::challengeV2, "bankPageClosed", "main", "quit"}},
        HostEnd{"OnTheClosedOlderBankPageSheet",
                {phones::scored, cards::challengeV1, "bankPageClosed", "global", "quit"}}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace parvelo::test
