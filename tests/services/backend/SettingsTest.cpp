#include "ParveloSDK/Model/ParveloSettings.h"
#include "tests/services/backend/Fakes.h"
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
        "acquiring": {"baseUrl": "https://pay.example"}})");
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

TEST(SettingsTest, AnErrorNamesTheField)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"sso": null})", "sso"},
        {R"({"backend": {"baseUrl": "http://orders.example"}})", "backend.baseUrl"},
        {R"({"acquiring": {"baseUrl": "pay.example"}})", "acquiring.baseUrl"},
        {R"({"configuration": {"contractUrl": 5}})", "configuration.contractUrl"},
        {R"({"pinning": {"serviceRootCertificate": "root.der"}})", "pinning.serviceRootCertificate"},
        {R"({"pinning": {"trustedRootCertificates": ["-----BEGIN CERTIFICATE-----MIIB-----END CERTIFICATE-----"]}})",
         "pinning.trustedRootCertificates"},
        {R"({"analytics": {"url": "https://events.example"}})", "analytics.apiKey"},
    };
    for (const auto& [changes, field] : cases) {
        const auto settings = ParveloSettings::parse(settingsWith(changes));
        ASSERT_FALSE(settings) << changes.toStdString();
        EXPECT_EQ(settings.error().field, field);
    }
    EXPECT_EQ(ParveloSettings().validate().error().field, "backend.baseUrl");
}

} // namespace

} // namespace parvelo::test
