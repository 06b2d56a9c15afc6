#include "ParveloSDK/Services/SSO/Fingerprint/ConnectionTypeProvider.h"
#include "ParveloSDK/Services/SSO/Fingerprint/SSOFingerprintService.h"
#include "ParveloSDK/Services/SSO/PKCEPayload.h"
#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "ParveloSDK/Services/SSO/SSOError.h"
#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"
#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "ParveloSDK/Services/Session/DeviceIDService.h"
#include "platform/core/device/Device.h"
#include "platform/core/device/DeviceIntegrity.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/encoding/Base64.h"
#include "tests/support/ScopedApplicationId.h"

#include <future>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

TEST(PKCEPayload, IsAFreshS256Pair)
{
    // RFC 7636, appendix B.
    EXPECT_EQ(PKCEPayload::codeChallengeFor("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");

    const QString verifier = PKCEPayload::make().value().codeVerifier;
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(verifier).hasMatch());
    EXPECT_NE(PKCEPayload::make().value().codeVerifier, verifier);
}

TEST(SSOCallbackParser, ReadsTheFirstItemOfEachExactName)
{
    using namespace SSOCallbackParser;
    const auto query = [](const QString& text) { return queryItems(QUrl("bnplsdk://auth/callback?" + text)); };

    EXPECT_EQ(parse(query("session_state=s&x=1&code=a+b%26&code=2")), (Grant{"a+b&", "s"}));
    EXPECT_EQ(parse(query("code=&session_state=s")), (Grant{"", "s"}));
    for (const char* text : {"", "code=c", "code&code=c&session_state=s", "Code=c&session_state=s", "error&error=e"}) {
        EXPECT_FALSE(parse(query(text)) || parseError(query(text))) << text;
    }
    EXPECT_EQ(parseError(query("error_description=d&error=e")), (Refusal{"e", "d"}));
    EXPECT_EQ(parseError(query("error=e&error_description")), (Refusal{"e", std::nullopt}));
}

TEST(SSOTokenResponse, NeedsAllFourMembersAndSurvivesItsDataForm)
{
    const QByteArray body = R"({"access_token":"a","expires_in":299.5,"id_token":"i","refresh_token":"r"})";
    EXPECT_EQ(SSOTokenResponse::fromRawValue(body).value().rawValue(), body);
    EXPECT_FALSE(SSOTokenResponse::fromRawValue(QByteArray(body).replace("299.5", "\"300\"")));
    EXPECT_FALSE(SSOTokenResponse::fromRawValue(QByteArray(body).replace("\"i\"", "null")));
}

TEST(SSOTokenResponse, TheSsoIdIsTheIdTokensTextualSubject)
{
    const QString payload = encodeBase64Url(R"({"sub":"a???b>>>"})");
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"h." + payload + ".s", "a???b>>>"},
        {"h.." + payload, "a???b>>>"},
        {"h." + encodeBase64(R"({"sub":"abc"})"), "abc"},
        {payload + ".", std::nullopt},
        {"h." + encodeBase64Url(R"({"sub":5})"), std::nullopt},
        {"h." + encodeBase64Url(R"(["sub"])"), std::nullopt},
        {"h.!!!", std::nullopt},
    };
    for (const auto& [idToken, ssoId] : cases) {
        EXPECT_EQ(SSOTokenResponse{.idToken = idToken}.ssoId(), ssoId) << idToken.toStdString();
    }
}

TEST(SSOError, ReadsOnlyTheDetailsOfItsCodeAndIsStrictAboutThem)
{
    using enum SSOErrorType::Kind;
    const std::vector<std::pair<QByteArray, std::optional<SSOError>>> cases{
        {R"({"error":"access_denied","supportPhoneNumber":"8800"})", SSOError{{accessDenied, "8800"}}},
        {R"({"error":"access_denied","supportPhoneNumber":""})", SSOError{{accessDenied}}},
        {R"({"error":"server_error","attempts_left":"x","error_description":"d"})", SSOError{{serverError}, {}, "d"}},
        {R"({"error":"SERVER_ERROR","error_message":"m","error_description":1})", SSOError{{unknown}, {}, "m"}},
        {R"({"error":"invalid_grant","attempts_left":"1"})", std::nullopt},
        {R"({"error":"server_error","error_message":null,"error_description":"d"})", std::nullopt},
        {R"({"error":"server_error","need_new_auth":"true"})", std::nullopt},
        {R"({"error_description":"d"})", std::nullopt},
    };
    for (const auto& [body, error] : cases) {
        EXPECT_EQ(toOptional(decodeJson<SSOError>(body)), error) << body.toStdString();
    }
}

class Tablet final : public Device {
public:
    QString machine() const override { return "aarch64"; }
    QString systemVersion() const override { return "6.1.0"; }
    ScreenMetrics screen() const override
    {
        EXPECT_TRUE(isMainThread());
        return {{390, 844}, 2.5};
    }
    QStringList preferredLanguages() const override { return {"ru-RU", "en"}; }
    QTimeZone timeZone() const override { return QTimeZone("Asia/Kolkata"); }
    ConnectionKind connectionKind() const override { return connection; }

    ConnectionKind connection = ConnectionKind::cellular;
};

class Debugged final : public DeviceIntegrity {
public:
    bool isJailbroken() const override { return false; }
    bool isDebuggerAttached() const override { return true; }
    bool isEmulator() const override { return false; }
};

TEST(SSOFingerprintService, DescribesTheDeviceInTheServersTypes)
{
    const ScopedApplicationId application;
    const auto tablet = std::make_shared<Tablet>();
    const auto device = Device::current().scopedOverride(tablet);
    const auto integrity = DeviceIntegrity::current().scopedOverride(std::make_shared<Debugged>());
    const SSOFingerprintService service(std::make_shared<UserAgent>(sdkClientName),
                                        std::make_shared<DeviceIDProvider>(),
                                        std::make_shared<ConnectionTypeProvider>());
    const auto fingerprint = [&service] { return Json::parse(service.fingerprint().toUtf8()).value(); };

    Json expected = *Json::parse(R"({"clientLanguage": "ru", "clientTimezone": -330, "mobileDeviceModel": "aarch64",
        "mobileDeviceOs": "Linux", "mobileDeviceOsVersion": "6.1.0", "screenDpi": 2, "screenWidth": 390,
        "screenHeight": 844, "userAgent": "bnpl_sdk_ios", "connectionType": "Cellular", "root_flag": "false",
        "debug": 1, "emulator": 0, "auto": false, "autologinOn": false})");
    expected.asObject()->set("mobileDeviceId", DeviceIDService().deviceId());
    EXPECT_EQ(std::async(std::launch::async, fingerprint).get(), expected);
    EXPECT_EQ(fingerprint(), expected);

    tablet->connection = ConnectionKind::wired;
    EXPECT_EQ(fingerprint()["connectionType"], "WiFi");
    tablet->connection = ConnectionKind::none;
    EXPECT_EQ(fingerprint()["connectionType"], "Unknown");
}

} // namespace

} // namespace parvelo::test
