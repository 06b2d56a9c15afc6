#include "ParveloSDK/Model/ParveloSettings.h"
#include "tests/services/backend/Fakes.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Sandbox.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

QByteArray settingsWith(const QByteArray& changes)
{
    static const QString root = Sandbox().rootPem();
    const Json settings = json(R"({
        "backend": {"baseUrl": "https://orders.example:8443"},
        "sso": {"baseUrl": "https://id.example/auth"},
        "configuration": {"baseUrl": "https://cdn.example", "contractUrl": "https://cdn.example/contract.pdf",
                          "supportChatUrl": "https://chat.example/support"},
        "pinning": {"pinsUrl": "https://pins.example/v1"},
        "acquiring": {"baseUrl": "https://pay.example", "configBaseUrl": "https://pay-config.example"}})");
    const Json certificate = Json::Object{{"pinning", Json::Object{{"serviceRootCertificate", root}}}};
    return settings.merged(certificate).merged(json(changes)).serialize();
}

TEST(SettingsTest, LoadsAFileAndLeavesOptionalServicesOff)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(settingsWith("{}"));
    file.close();

    const ParveloSettings settings = ParveloSettings::load(file.fileName()).value();

    EXPECT_EQ(settings.backend.baseUrl.port(), 8443);
    EXPECT_FALSE(settings.analytics || settings.logUpload || settings.suggestions);
    EXPECT_FALSE(ParveloSettings::load(file.fileName() + ".missing"));
}

TEST(SettingsTest, AFileThatIsNoJsonIsNamed)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("{\"backend\": ");
    file.close();

    const auto settings = ParveloSettings::load(file.fileName());

    ASSERT_FALSE(settings);
    EXPECT_TRUE(settings.error().description().startsWith(file.fileName() + ": "))
        << settings.error().description().toStdString();
}

TEST(SettingsTest, AnErrorNamesTheField)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"sso": null})", "sso"},
        {R"({"backend": {"baseUrl": "http://orders.example"}})", "backend.baseUrl"},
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
         "pinning.trustedRootCertificates"},
        {R"({"pinning": {"trustedRootCertificates": ["MIIBszCCAVmgAwIBAgIUJ"]}})", "pinning.trustedRootCertificates"},
        {R"({"analytics": {"url": "https://events.example"}})", "analytics.apiKey"},
        {R"({"requestTimeout": 0})", "requestTimeout"},
        {R"({"requestTimeout": -40})", "requestTimeout"},
        {R"({"requestTimeout": "40"})", "requestTimeout"},
    };
    for (const auto& [changes, field] : cases) {
        const auto settings = ParveloSettings::parse(settingsWith(changes));
        ASSERT_FALSE(settings) << changes.toStdString();
        EXPECT_EQ(settings.error().field, field);
    }
    EXPECT_EQ(ParveloSettings().validate().error().field, "backend.baseUrl");
}

TEST(SettingsTest, TheRequestTimeoutIsGivenInSeconds)
{
    const auto settings = ParveloSettings::parse(settingsWith(R"({"requestTimeout": 2.5})"));
    ASSERT_TRUE(settings) << settings.error().description().toStdString();
    EXPECT_EQ(settings->requestTimeout, Seconds(2.5));
}

TEST(SettingsTest, PathsMayFollowAPrefixAndABaseMayEndInASlash)
{
    const auto settings = ParveloSettings::parse(settingsWith(
        R"({"sso": {"baseUrl": "https://id.example/sso/auth/"}, "pinning": {"pinsUrl": "https://id.example/pins/v1"}})"));
    EXPECT_TRUE(settings) << settings.error().description().toStdString();
}

TEST(SettingsTest, WarnsOnceOfEachUnknownMemberAndOfNoAnalytics)
{
    const ConsoleMessages console;
    const auto settings = ParveloSettings::parse(
        settingsWith(R"({"analytic": {"url": "https://events.example"}, "sso": {"baseURL": "https://id.example"}})"));
    ASSERT_TRUE(settings);
    const QStringList lines = console.lines();
    EXPECT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("\"analytic\" is not a member").size(), 1);
    EXPECT_EQ(lines.filter("\"sso.baseURL\" is not a member").size(), 1);
    EXPECT_EQ(lines.filter("no \"analytics\" section").size(), 1);

    const ConsoleMessages quiet;
    ASSERT_TRUE(
        ParveloSettings::parse(settingsWith(R"({"analytics": {"url": "https://events.example", "apiKey": "key"}})")));
    EXPECT_EQ(quiet.lines(), QStringList());
}

} // namespace

} // namespace parvelo::test
