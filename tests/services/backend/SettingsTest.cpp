/*
 * Checks how ParveloSettings reads, validates and reports on its JSON file. Most tests lay a few
 * changes over one complete set of settings, parse the result and look at the values, at the
 * error's field and text, or at the lines written to the console. An error stops the settings from
 * being taken, while a warning goes to the console and lets them through. Certificates and pins
 * come from the test sandbox, as made-up text would not pass the checks.
 */
#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/Model/Settings/SettingsAddresses.h"
#include "tests/services/backend/Fakes.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Sandbox.h"
#include "tests/support/SandboxProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

// Kept in a static so that the sandbox is asked once for the whole run.
QString sandboxRoot()
{
    static const QString root = Sandbox().rootPem();
    return root;
}

// Gives a complete file with the changes laid over it. Sections are merged member by member, so
// changing one address keeps its neighbours, whereas null replaces a whole section. The result has
// no analytics section, which earns a warning when the settings are taken.
QByteArray settingsWith(const QByteArray& changes)
{
    const QString root = sandboxRoot();
    const Json settings = json(R"({
        "backend": {"baseUrl": "https://orders.example:8443"},
        "sso": {"baseUrl": "https://id.example/auth"},
        "configuration": {"baseUrl": "https://cdn.example", "contractUrl": "https://cdn.example/contract.pdf",
                          "supportChatUrl": "https://chat.example/support"},
        "pinning": {"pinsUrl": "https://pins.example/v1"},
        "acquiring": {"baseUrl": "https://pay.example", "configBaseUrl": "https://pay-config.example"}})");
    // The certificate holds line breaks, so it goes in as a JSON value, which is escaped on
    // writing, and not as part of the raw text above.
    const Json certificate = Json::Object{{"pinning", Json::Object{{"serviceRootCertificate", root}}}};
    // The changes are merged last, so they can replace the certificate too.
    return settings.merged(certificate).merged(json(changes)).serialize();
}

TEST(SettingsTest, LoadsAFileAndLeavesOptionalServicesOff)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(settingsWith("{}"));
    // Closing writes the buffered text out for load(); the file itself stays until the object is
    // destroyed.
    file.close();

    const ParveloSettings settings = ParveloSettings::load(file.fileName()).value();

    EXPECT_EQ(settings.backend.baseUrl.port(), 8443);
    // Leaving out a service that is optional is no error; its section is simply unset.
    EXPECT_FALSE(settings.analytics || settings.logUpload || settings.suggestions);
    EXPECT_FALSE(ParveloSettings::load(file.fileName() + ".missing"));
}

TEST(SettingsTest, AFileThatIsNoJsonIsNamed)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Cut off after a member name, so the parser reaches the end of the text while it expects a
    // value.
    file.write("{\"backend\": ");
    file.close();

    const auto settings = ParveloSettings::load(file.fileName());

    ASSERT_FALSE(settings);
    // A syntax error belongs to no member, so the description leads with the file's name.
    EXPECT_TRUE(settings.error().description().startsWith(file.fileName() + ": "))
        << settings.error().description().toStdString();
}

// Builds the changes from values, which lets a certificate with line breaks be passed on as valid
// JSON.
QByteArray withPinning(const Json::Object& pinning)
{
    return Json(Json::Object{{"pinning", pinning}}).serialize();
}

TEST(SettingsTest, AnErrorNamesTheField)
{
    const QString root = sandboxRoot();
    // Plain http is refused even for localhost. The backend and acquiring addresses may have no
    // path, and the backend's no query. The sign-on address must end in /auth and the pins address
    // in /v1, the latter without a closing slash. An element of a list is named by its index from
    // 0: with two good roots before it, the bad one is [2]. Text after a certificate is refused,
    // even half of a second one.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"sso": null})", "sso"},
        {R"({"backend": {"baseUrl": "http://orders.example"}})", "backend.baseUrl"},
        {R"({"backend": {"baseUrl": "http://localhost:8080"}})", "backend.baseUrl"},
        {R"({"backend": {"baseUrl": "https://orders.example/api"}})", "backend.baseUrl"},
        {R"({"backend": {"baseUrl": "https://orders.example/?v=2"}})", "backend.baseUrl"},
        {R"({"acquiring": {"baseUrl": "https://pay.example/v2"}})", "acquiring.baseUrl"},
        {R"({"acquiring": {"configBaseUrl": "https://pay-config.example/config"}})", "acquiring.configBaseUrl"},
        {R"({"sso": {"baseUrl": "https://id.example"}})", "sso.baseUrl"},
        {R"({"sso": {"baseUrl": "https://id.example/oauth2"}})", "sso.baseUrl"},
        {R"({"pinning": {"pinsUrl": "https://pins.example/"}})", "pinning.pinsUrl"},
        {R"({"pinning": {"pinsUrl": "https://pins.example/v1/"}})", "pinning.pinsUrl"},
        {R"({"acquiring": {"baseUrl": "pay.example"}})", "acquiring.baseUrl"},
        {R"({"acquiring": {"configBaseUrl": null}})", "acquiring.configBaseUrl"},
        {R"({"acquiring": {"configBaseUrl": "http://pay-config.example"}})", "acquiring.configBaseUrl"},
        {R"({"configuration": {"contractUrl": 5}})", "configuration.contractUrl"},
        {R"({"pinning": {"serviceRootCertificate": "root.der"}})", "pinning.serviceRootCertificate"},
        {R"({"pinning": {"trustedRootCertificates": ["-----BEGIN CERTIFICATE-----MIIB-----END CERTIFICATE-----"]}})",
         "pinning.trustedRootCertificates[0]"},
        {withPinning({{"trustedRootCertificates", Json::Array{root, root, "MIIBszCCAVmgAwIBAgIUJ"}}}),
         "pinning.trustedRootCertificates[2]"},
        {withPinning({{"trustedRootCertificates", Json::Array{root, root + "\nsubject=CN=Sandbox root"}}}),
         "pinning.trustedRootCertificates[1]"},
        {withPinning({{"serviceRootCertificate", root + "\nsubject=CN=Sandbox root"}}),
         "pinning.serviceRootCertificate"},
        {withPinning({{"serviceRootCertificate", root + root.first(root.size() / 2)}}),
         "pinning.serviceRootCertificate"},
        {R"({"pinning": {"fallbackPinsFile": "/nonexistent/pins.json"}})", "pinning.fallbackPinsFile"},
        {R"({"threeDSecure": {"certificatesFolder": "/nonexistent/certificates"}})", "threeDSecure.certificatesFolder"},
        {R"({"analytics": {"url": "https://events.example"}})", "analytics.apiKey"},
        {R"({"requestTimeout": 0})", "requestTimeout"},
        {R"({"requestTimeout": -40})", "requestTimeout"},
        {R"({"requestTimeout": "40"})", "requestTimeout"},
    };
    // A case has one mistake in otherwise complete settings, so the named field must be the
    // changed one.
    for (const auto& [changes, field] : cases) {
        const auto settings = ParveloSettings::parse(settingsWith(changes));
        ASSERT_FALSE(settings) << changes.toStdString();
        EXPECT_EQ(settings.error().field, field);
    }
    // Default settings lack every address; the backend's is the one reported.
    EXPECT_EQ(ParveloSettings().validate().error().field, "backend.baseUrl");
}

// What a failed request's console line names: the member whose address leads to it, by server and path.
TEST(SettingsTest, AnAddressIsNamedByTheMemberThatLeadsToIt)
{
    // Two members share the id host under different paths, and two share the pay address entirely,
    // which are the cases where one address can lead to more than one member.
    ParveloSettings settings;
    settings.backend.baseUrl = QUrl("https://orders.example");
    settings.sso.baseUrl = QUrl("https://id.example/sso/auth");
    settings.pinning.pinsUrl = QUrl("https://id.example/pins/v1");
    settings.configuration.baseUrl = QUrl("https://cdn.example:8443");
    settings.acquiring.baseUrl = QUrl("https://pay.example");
    settings.acquiring.configBaseUrl = QUrl("https://pay.example");
    settings.logUpload = ServiceSettings{.baseUrl = QUrl("https://logs.example/collect")};

    // Scheme, host and port must match, with 443 taken for https when no port is written. Among
    // members of one server, the one whose path leads to the address is named. Paths are compared
    // by whole segments: /sso/auth/token lies under /sso/auth, but /sso/authority does not. When
    // no path fits, the members of that server are all named, and a server that no member has
    // gives an empty list. A query plays no part.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"https://orders.example/api/bnpl/sdk/v1/create", {"backend.baseUrl"}},
        {"https://orders.example:443/", {"backend.baseUrl"}},
        {"https://id.example/sso/auth/token", {"sso.baseUrl"}},
        {"https://id.example/pins/v1?env=test", {"pinning.pinsUrl"}},
        // The same server under a path that neither names.
        {"https://id.example/images/logo.png", {"sso.baseUrl", "pinning.pinsUrl"}},
        {"https://id.example/sso/authority", {"sso.baseUrl", "pinning.pinsUrl"}},
        {"https://cdn.example:8443/partner.json", {"configuration.baseUrl"}},
        {"https://cdn.example/partner.json", {}},
        {"http://orders.example/", {}},
        {"https://pay.example/v2/Init", {"acquiring.baseUrl", "acquiring.configBaseUrl"}},
        {"https://logs.example/collect/front-logs/logs", {"logUpload.baseUrl"}},
        {"https://acs.bank.example/challenge", {}},
    };
    for (const auto& [address, members] : cases) {
        EXPECT_EQ(membersNaming(settings, QUrl(address)), members) << address.toStdString();
    }
    // The port is written out even when the URL leaves it to the scheme, and an IPv6 host keeps
    // its brackets, without which its colons would run into the port.
    EXPECT_EQ(hostAndPort(QUrl("https://orders.example")), "orders.example:443");
    EXPECT_EQ(hostAndPort(QUrl("https://[::1]:8443/x")), "[::1]:8443");
}

TEST(SettingsTest, TheRequestTimeoutIsGivenInSeconds)
{
    const auto settings = ParveloSettings::parse(settingsWith(R"({"requestTimeout": 2.5})"));
    ASSERT_TRUE(settings) << settings.error().description().toStdString();
    // Fractions are kept: 2.5 must not be cut to 2.
    EXPECT_EQ(settings->requestTimeout, Seconds(2.5));
}

TEST(SettingsTest, PathsMayFollowAPrefixAndABaseMayEndInASlash)
{
    // The sign-on path here is /sso/auth/, so the required ending may follow a prefix and be
    // followed by a slash. The two addresses may also share a host.
    const auto settings = ParveloSettings::parse(settingsWith(
        R"({"sso": {"baseUrl": "https://id.example/sso/auth/"}, "pinning": {"pinsUrl": "https://id.example/pins/v1"},
            "backend": {"baseUrl": "https://orders.example/"}})"));
    EXPECT_TRUE(settings) << settings.error().description().toStdString();
}

TEST(SettingsTest, FilesThatExistAndRootsThatAreOnlyCertificatesAreTaken)
{
    QTemporaryFile pins;
    ASSERT_TRUE(pins.open());
    // Each server that the settings name, the support chat's aside: the SDK opens it in the browser.
    QJsonArray payload;
    // The capitals of the first host show that hosts are compared without regard to case. The host
    // of the pins address itself is not listed, and the settings are taken all the same.
    for (const char* host : {"Orders.Example", "id.example", "cdn.example", "pay.example", "pay-config.example"}) {
        const QJsonObject pin{{"serial", "01"}, {"pin", Sandbox().pin("echo")}};
        payload.append(QJsonObject{{"host", host}, {"pins", QJsonArray{pin}}});
    }
    pins.write(QJsonDocument(QJsonObject{{"payload", payload}}).toJson());
    // The file stays open for the second half of the test, so the text must be flushed before
    // parse() reads it by name.
    pins.flush();
    // The certificates folder has to exist; the folder that holds the temporary file serves for
    // that.
    const QString folder = QFileInfo(pins.fileName()).absolutePath();
    const QString root = sandboxRoot();
    // A root may be given twice, and blanks or line breaks around a certificate do no harm, unlike
    // other text after it.
    const Json changes = json(withPinning({{"fallbackPinsFile", pins.fileName()},
                                           {"trustedRootCertificates", Json::Array{root, "\n " + root + "\n"}}}))
                             .merged(Json::Object{{"threeDSecure", Json::Object{{"certificatesFolder", folder}}}});

    const auto settings = ParveloSettings::parse(settingsWith(changes.serialize()));
    ASSERT_TRUE(settings) << settings.error().description().toStdString();
    EXPECT_EQ(settings->pinning.fallbackPinsFile, pins.fileName());

    // Index 1 is the sign-on host, so one server that the settings name is now without pins.
    payload.removeAt(1);
    // Emptying the file does not move the write position. Without the seek the new text would
    // start at the old offset, behind a gap of zero bytes.
    ASSERT_TRUE(pins.resize(0) && pins.seek(0));
    pins.write(QJsonDocument(QJsonObject{{"payload", payload}}).toJson());
    pins.flush();
    // The changes are the same as before; the outcome differs because the file is read again at
    // each parse.
    const auto withoutSignOn = ParveloSettings::parse(settingsWith(changes.serialize()));
    ASSERT_FALSE(withoutSignOn);
    // The message must name both the missing host and the member that needs it, so that a reader
    // can find either.
    EXPECT_TRUE(withoutSignOn.error().description().contains(
        R"(It leaves out "id.example", the host of "sso.baseUrl", which must be )"))
        << withoutSignOn.error().description().toStdString();
}

// The settings page's pins list is one that the settings that it describes take as their fallback file.
TEST(SettingsTest, ThePinsListOfTheSettingsPageIsTakenForTheServersThatItNames)
{
    // The page is found relative to the sandbox's working folder, so the test needs the
    // documentation beside the code.
    QFile page(SandboxProcess::workingFolder() + "/docs/settings.md");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Takes what follows the heading, then what follows the first opening json fence, up to the
    // closing fence. A renamed heading or another kind of fence gives an empty text, so the page
    // and these markers must change together.
    const QString list = text.section("## The pins list", 1).section("```json\n", 1).section("```", 0, 0);
    QTemporaryFile pins;
    ASSERT_TRUE(pins.open());
    pins.write(list.toUtf8());
    pins.flush();

    // The hosts must be those that the page's list names; the sign-on, acquiring and other
    // addresses are set here for that reason. The raw string is interrupted to put in the path of
    // the temporary file.
    const auto settings = ParveloSettings::parse(settingsWith(R"({
        "backend": {"baseUrl": "https://orders.example.com"}, "sso": {"baseUrl": "https://id.example.com/auth"},
        "configuration": {"baseUrl": "https://cdn.example.com", "contractUrl": "https://cdn.example.com/contract.pdf"},
        "acquiring": {"baseUrl": "https://acquiring.example.com", "configBaseUrl": "https://acquiring.example.com"},
        "pinning": {"fallbackPinsFile": ")" + pins.fileName().toUtf8()
                                                              + R"("}})"));
    EXPECT_TRUE(settings) << settings.error().description().toStdString();
}

TEST(SettingsTest, AMistakeSaysWhatIsWanted)
{
    const QString root = sandboxRoot();
    // The chain of a server and not a root: it is well formed, so the check that refuses it is the
    // one on basic constraints.
    const QString leaf = Sandbox().chainPem("echo");
    const QString notAnAuthority =
        "The certificate is not an authority's (its basic constraints do not say CA), so it is no root.";
    const QString notHttps = "backend.baseUrl: The address must be an absolute https URL.";
    // Covers the full text, field first. Two certificates in one text are refused in a list as
    // well, where each element must hold its own. A missing scheme, an empty address, a bad port
    // and a forbidden character have separate messages, so the order of the checks shows: a space
    // in the host is reported as such and not as an invalid URL.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {withPinning({{"serviceRootCertificate", leaf}}), "pinning.serviceRootCertificate: " + notAnAuthority},
        {withPinning({{"trustedRootCertificates", Json::Array{root, leaf}}}),
         "pinning.trustedRootCertificates[1]: " + notAnAuthority},
        {withPinning({{"serviceRootCertificate", root + root}}),
         "pinning.serviceRootCertificate: The text must hold one certificate, not 2."},
        {withPinning({{"trustedRootCertificates", Json::Array{root + "\n" + leaf}}}),
         "pinning.trustedRootCertificates[0]: The text must hold one certificate, not 2."},
        {R"({"backend": {"baseUrl": "not a url"}})", notHttps},
        {R"({"backend": {"baseUrl": "orders.example"}})", notHttps},
        {R"({"backend": {"baseUrl": ""}})", "backend.baseUrl: The address is missing."},
        {R"({"backend": {"baseUrl": "https://orders.example:99999"}})",
         "backend.baseUrl: The port must be a number from 1 to 65535."},
        {R"({"sso": {"baseUrl": "https://id.example:https/auth"}})",
         "sso.baseUrl: The port must be a number from 1 to 65535."},
        {R"({"backend": {"baseUrl": "https://orders .example"}})",
         "backend.baseUrl: The address must not hold a space, a control character or one outside ASCII: a path writes "
         "them escaped, such as %20 for a space, and a host has none."},
        {R"({"backend": {"baseUrl": "https://orders.example/%zz"}})",
         "backend.baseUrl: The address is not a valid URL."},
        {R"({"backend": {"baseUrl": 5}})", "backend.baseUrl: Expected a string but found a number."},
        {R"({"requestTimeout": 1e400})", "requestTimeout: The number is out of range."},
    };
    for (const auto& [changes, description] : cases) {
        const ConsoleMessages console;
        // The number 1e400 is beyond the range of a double, so it cannot pass through the JSON
        // helper that merges the changes. It is written into the finished text instead, in front
        // of the pinning section.
        const QByteArray text = changes.contains("1e400")
                                    ? settingsWith("{}").replace("\"pinning\"", R"("requestTimeout": 1e400, "pinning")")
                                    : settingsWith(changes);
        const auto settings = ParveloSettings::parse(text);
        ASSERT_FALSE(settings) << changes.toStdString();
        EXPECT_EQ(settings.error().description(), description);
        // Refused settings leave the console empty. The missing analytics section, which would be
        // warned of in settings that are taken, is not mentioned either.
        EXPECT_EQ(console.lines(), QStringList());
    }
}

TEST(SettingsTest, AFileThatIsNoObjectOrTooLargeIsRefusedAtOnce)
{
    // The first text is an array around valid settings, the second a bare string. In the third the
    // blanks added at the end are legal JSON, so size is its one fault: the blanks alone reach the
    // limit and the settings push it over.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"[" + settingsWith("{}") + "]", "The settings must be a JSON object, {…}."},
        {R"("settings")", "The settings must be a JSON object, {…}."},
        {settingsWith("{}").append(QByteArray(ParveloSettings::maxFileSize, ' ')),
         QStringLiteral("Cannot read {file}: The file is larger than %1 bytes").arg(ParveloSettings::maxFileSize)},
    };
    // The file's name is not known until the loop creates it. A problem with reading carries it in
    // place of {file}, the others get it as a prefix.
    for (const auto& [text, problem] : cases) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(text);
        file.close();
        const ConsoleMessages console;

        const auto settings = ParveloSettings::load(file.fileName());

        ASSERT_FALSE(settings);
        EXPECT_EQ(settings.error().description(), problem.startsWith("Cannot")
                                                      ? QString(problem).replace("{file}", file.fileName())
                                                      : file.fileName() + ": " + problem);
        EXPECT_EQ(console.lines(), QStringList());
    }
}

TEST(SettingsTest, AFileWithoutTheAcquiringConfigurationHostTakesTheServiceForItWithAWarning)
{
    Json::Object file = *json(settingsWith("{}")).asObject();
    // Replaces the whole section. Merging through settingsWith() would keep the configuration
    // address that this test needs to be absent. An explicit null there is an error, not a request
    // for the default.
    file.set("acquiring", Json::Object{{"baseUrl", "https://pay.example:8443"}});
    const ConsoleMessages console;

    const auto settings = ParveloSettings::parse(Json(file).serialize());

    ASSERT_TRUE(settings) << settings.error().description().toStdString();
    // The address is taken over with its port.
    EXPECT_EQ(settings->acquiring.configBaseUrl, QUrl("https://pay.example:8443"));
    // Counts the lines about this member alone, since the missing analytics section is warned of
    // too.
    EXPECT_EQ(console.linesWith("\"acquiring.configBaseUrl\"").size(), 1) << console.lines().join('\n').toStdString();
}

TEST(SettingsTest, WarnsOfARepeatedMemberAndReadsTheFirst)
{
    // With analytics given, the lines expected below are the complete output.
    QByteArray text = settingsWith(R"({"analytics": {"url": "https://events.example", "apiKey": "key"}})");
    // The repeats are written into the finished text, so that they reach the parser as they stand.
    // They go in front of the last brace and thus after the valid section. Reading the second
    // would change the address, and reading the third, null, would be an error.
    text.insert(text.lastIndexOf('}'), R"(, "sso": {"baseUrl": "https://other.example/auth"}, "sso": null)");
    // The unknown name comes first in the file and twice, which must give one line for being
    // unknown and one for being repeated.
    text.insert(text.indexOf('{') + 1, R"("analytic": 1, "analytic": 2, )");
    const ConsoleMessages console;

    const auto settings = ParveloSettings::parse(text);

    ASSERT_TRUE(settings) << settings.error().description().toStdString();
    EXPECT_EQ(settings->sso.baseUrl, QUrl("https://id.example/auth"));
    // Three sections named sso give one line, not two.
    EXPECT_EQ(console.lines(), (QStringList{
                                   "ParveloSDK settings: \"analytic\" is not a member of the settings; it is ignored.",
                                   "ParveloSDK settings: \"analytic\" is given more than once; only the first is read.",
                                   "ParveloSDK settings: \"sso\" is given more than once; only the first is read.",
                               }));
}

TEST(SettingsTest, WarnsOnceOfEachUnknownMemberAndOfNoAnalytics)
{
    const ConsoleMessages console;
    // Names are matched with their case, so baseURL is unknown. The correct baseUrl is still there
    // from the merge, which is why the settings are taken.
    const auto settings = ParveloSettings::parse(
        settingsWith(R"({"analytic": {"url": "https://events.example"}, "sso": {"baseURL": "https://id.example"}})"));
    ASSERT_TRUE(settings);
    const QStringList lines = console.lines();
    // Checking the total as well as the three kinds rules out repeats and other warnings.
    EXPECT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("\"analytic\" is not a member").size(), 1);
    EXPECT_EQ(lines.filter("\"sso.baseURL\" is not a member").size(), 1);
    EXPECT_EQ(lines.filter("no \"analytics\" section").size(), 1);

    // Complete settings with analytics must pass without a line.
    const ConsoleMessages quiet;
    ASSERT_TRUE(
        ParveloSettings::parse(settingsWith(R"({"analytics": {"url": "https://events.example", "apiKey": "key"}})")));
    EXPECT_EQ(quiet.lines(), QStringList());
}

} // namespace

} // namespace parvelo::test
