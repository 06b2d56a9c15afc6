/*
 * Runs sign-in and token renewal over real networking against a sandbox server. A test gets a
 * link, code or refresh token from the sandbox, passes it to the session manager or straight to
 * the SSO client, and waits for the result. It then compares the stored credentials with the
 * requests and live tokens the sandbox reports. startFlow() replaces the client and manager but
 * keeps the storage, so a second flow continues from the saved session. A scripted reply is used
 * up by the next request, so it has to be set just before the call it is meant for.
 */
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/SSO/Fingerprint/ConnectionTypeProvider.h"
#include "ParveloSDK/Services/SSO/Fingerprint/SSOFingerprintService.h"
#include "ParveloSDK/Services/SSO/PKCEPayload.h"
#include "ParveloSDK/Services/SSO/SSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/SSOErrorSemanticsResolver.h"
#include "ParveloSDK/Services/SSO/SSONetworkingService.h"
#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "ParveloSDK/Services/Session/DeviceIDService.h"
#include "ParveloSDK/Services/Session/SDKVersionService.h"
#include "ParveloSDK/Services/Session/SessionManager.h"
#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "platform/net/cookies/CookieStore.h"
#include "platform/web/WebView.h"
#include "tests/services/session/AwaitResult.h"
#include "tests/services/session/SessionDoubles.h"
#include "tests/support/HostWindow.h"
#include "tests/support/OutsideThreadSanitizer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace parvelo::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The punctuation is deliberate input: the server's account for it is sso-9001112233, while the
// session gives the number back as typed.
constexpr char phone[] = "+7 (900) 111-22-33";

class SandboxClientId final : public IClientIdProvider {
public:
    QString clientId() const override { return "sandbox-client"; }
};

// Keeps order and repeats, so a test can check the exact sequence of fields without depending on
// values such as the fingerprint.
QStringList fieldNames(const RecordedRequest& request)
{
    QStringList names;
    for (const QueryItem& item : decodeForm(request.body)) {
        names << item.name;
    }
    return names;
}

class SignInTest : public testing::Test {
protected:
    SignInTest() { startFlow(QUrl(sandbox.url("sso", "/auth"))); }

    // The cookie store is shared by the whole process, so a cookie left here would reach the next
    // test.
    ~SignInTest() override
    {
        for (const net::HttpCookie& cookie : net::CookieStore::shared()->cookies()) {
            net::CookieStore::shared()->deleteCookie(cookie);
        }
    }

    // The base URL is a parameter so that a test can also start a flow with an unusable one.
    void startFlow(const QUrl& baseUrl)
    {
        const auto networking = std::make_shared<NetworkingService>(nullptr);
        const auto fingerprint = std::make_shared<SSOFingerprintService>(std::make_shared<UserAgent>(sdkClientName),
                                                                         std::make_shared<DeviceIDProvider>(),
                                                                         std::make_shared<ConnectionTypeProvider>());
        client = std::make_shared<SSONetworkingService>(baseUrl, networking, std::make_shared<DeviceIDService>(),
                                                        fingerprint, std::make_shared<SandboxClientId>(),
                                                        std::make_shared<SDKVersionService>("1.0.19"));
        const auto log = std::make_shared<LogJournal>();
        const auto auth =
            std::make_shared<SSOAuthService>(client, storage, std::make_shared<SSOErrorSemanticsResolver>(), log);
        manager = std::make_shared<SessionManager>(networking, auth, std::make_shared<UserIdRecorder>(), log);
    }

    // The challenge ties the code issued for this link to `pkce.codeVerifier`; an exchange with
    // any other verifier is refused.
    QJsonObject link() const
    {
        return {
            {"link",
             QJsonObject{{"phone", phone}, {"client_id", "sandbox-client"}, {"code_challenge", pkce.codeChallenge}}}};
    }

    auto authorize(const ObtainAuthCredentialsParams& params)
    {
        return awaitResult<AuthCredentials, SessionManagerError>([&](auto done) { manager->authorize(params, done); });
    }

    // Not forced: a token held in memory is returned, and a new flow has to renew from the stored
    // refresh token first.
    auto authData()
    {
        return awaitResult<SessionManagerAuthData, SessionManagerError>(
            [&](auto done) { manager->withAuthData(false, done); });
    }

    // Goes around the manager and the storage, so the given token is sent as it is and the stored
    // one is left alone.
    auto refresh(const QString& token)
    {
        return awaitResult<SSOTokenResponse, SSONetworkingServiceError>(
            [&](auto done) { client->tokenByRefreshToken(token, done); });
    }

    // Comes first because the constructor asks it for the server's URL, and it is destroyed after
    // the client and manager that talk to it.
    Sandbox sandbox;
    ScopedApplicationId application;
    // One pair serves the whole test, as the link's challenge and the verifier sent later must
    // belong together.
    PKCEPayload pkce = PKCEPayload::make().value();
    std::shared_ptr<SSOCredentialStorage> storage = std::make_shared<SSOCredentialStorage>(
        keychain::BrenmarKeychainSDK(std::make_shared<keychain::KeychainInput>(),
                                     keychain::BrenmarKeychainSDK::DevicePasscodeRequirement::optional)
            .makeKeychain());
    std::shared_ptr<SSONetworkingService> client;
    std::shared_ptr<SessionManager> manager;
};

/// The SMS page opens in the web engine.
using SignInInAWebView = test::OutsideThreadSanitizer<SignInTest>;

TEST_F(SignInInAWebView, TheSmsPageLeadsToASessionThatTheNextFlowRenews)
{
    HostWindow window;
    auto* page = new web::WebView;
    page->setFixedHeight(phoneSize.height());
    window.showView(page);
    int loads = 0;
    std::optional<ObtainAuthCredentialsParams> params;
    // Counts finished pages: the first is the SMS form, the second the form again after a wrong
    // code.
    page->onFinished = [&loads] { ++loads; };
    page->decidePolicy = [&](const web::NavigationAction& action) {
        // Only the callback address parses into a grant; other navigation just passes. The cookies
        // arrive through a callback, so `params` is filled some time after the navigation, and the
        // test waits for it.
        if (const auto grant = SSOCallbackParser::parse(queryItems(action.url))) {
            page->allCookies([&, grant](auto cookies) { params = {phone, grant->code, pkce.codeVerifier, cookies}; });
        }
        return web::NavigationPolicy::allow;
    };
    const auto submit = [page](const QString& code) {
        // The code is pasted into the script unescaped, so it must not contain quotes; the tests
        // use digits.
        page->evaluateJavaScript(QString("field.value = '%1'; field.form.submit()").arg(code), [](auto) {});
    };

    page->load({.url = QUrl(sandbox.call("sso", "register_link", link()).toString())});
    ASSERT_TRUE(waitUntil([&loads] { return loads == 1; }));
    // A wrong code brings the form back without a grant, so `params` is still empty afterwards.
    submit("0000");
    ASSERT_TRUE(waitUntil([&loads] { return loads == 2; }));
    EXPECT_FALSE(params);
    const QPoint illustration(phoneSize.width() / 2, 36);
    // Polled rather than read once, because the picture may be painted only after the load is
    // reported.
    EXPECT_TRUE(waitUntil([&] { return page->grab().toImage().pixelColor(illustration) == QColor("#95dbc8"); }));
    window.saveScreen("sso-sms-page");
    submit("1111");
    ASSERT_TRUE(waitUntil([&params] { return params.has_value(); }));

    const SSOTokenResponse first = authorize(*params).value().tokenPayload;
    EXPECT_EQ(storage->ssoId(), "sso-9001112233");
    // The new manager has no access token in memory, so authData() has to renew with the refresh
    // token that the login stored.
    startFlow(QUrl(sandbox.url("sso", "/auth")));
    const SessionManagerAuthData renewed = authData().value();

    EXPECT_NE(renewed.accessToken, first.accessToken);
    EXPECT_EQ(renewed.phoneNumber, phone);
    // The server's one live refresh token equals the stored one, so the token rotated by the
    // renewal was saved and the old one is spent.
    EXPECT_EQ(sandbox.state("sso")["refreshTokens"], QJsonArray{storage->credentials().value()});
    EXPECT_THAT(sandbox.refusals(), IsEmpty());
}

TEST_F(SignInTest, TheCodeExchangeSendsItsFieldsInOrderAndOnlyTheSessionCookies)
{
    const QString code = sandbox.call("sso", "pass_sms_step", link())["code"].toString();
    const std::vector<net::HttpCookie> cookies{
        {"SSO_SESSION", "a1"}, {"sso_session", "b2"}, {"SSO_SESSION_STATE", "c3"}};
    // The failed call is there for its Set-Cookie: it puts a cookie for the same server into the
    // shared store, which the exchanges below must not send.
    sandbox.script("sso", {.status = 500, .headers = {{"Set-Cookie", "tracker=1; Path=/"}}});
    ASSERT_FALSE(refresh("r"));
    ASSERT_THAT(net::CookieStore::shared()->cookies(),
                testing::Contains(testing::Field(&net::HttpCookie::name, "tracker")));

    // A fresh payload has a verifier that does not fit the link's challenge, so the server refuses
    // the exchange.
    EXPECT_EQ(authorize({phone, code, PKCEPayload::make()->codeVerifier, cookies}).error().chainCode(), "SME4-SSONS5");
    // Made without cookies to show that none are filled in from the shared store.
    EXPECT_FALSE(authorize({phone, code, pkce.codeVerifier, {}}));

    const auto requests = sandbox.requests("sso", "/auth/token");
    // Index 0 is the scripted refresh, 1 the exchange with the wrong verifier and 2 the one
    // without cookies.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[1].refusal, "the code verifier does not match the challenge");
    EXPECT_THAT(fieldNames(requests[1]), ElementsAre("grant_type", "code", "code_verifier", "client_id", "redirect_uri",
                                                     "vendor", "client_version", "device_id", "fingerprint"));
    // Compared with the raw body, since decoding would hide whether the slashes and colon of the
    // redirect address were escaped.
    EXPECT_THAT(requests[1].body.toStdString(),
                HasSubstr("&redirect_uri=bnplsdk://auth/callback&vendor=bnpl_sdk_ios&client_version=1.0.19&"));
    // The lowercase sso_session is left out, so names are matched by case.
    EXPECT_EQ(requests[1].header("Cookie"), "SSO_SESSION=a1; SSO_SESSION_STATE=c3");
    EXPECT_EQ(requests[2].header("Cookie"), "");
}

TEST_F(SignInTest, ARefreshTokenArrivesIntactAndWorksOnce)
{
    // Plus, ampersand and equals sign all have a meaning in a form body. Unescaped, the server
    // would read a different token and refuse it.
    const QString token = "a+b&c=";
    sandbox.call("sso", "mint_refresh_token", {{"phone", phone}, {"token", token}});
    EXPECT_TRUE(refresh(token));
    const RecordedRequest request = sandbox.requests("sso").at(0);
    EXPECT_THAT(fieldNames(request), ElementsAre("grant_type", "refresh_token", "client_id", "device_id", "vendor",
                                                 "client_version", "fingerprint"));
    // A renewal has no Cookie header at all, unlike an exchange without cookies, which sends an
    // empty one.
    EXPECT_EQ(request.header("Cookie"), std::nullopt);

    // The token was spent by the refresh above. Renewing with it again ends the session, and the
    // storage is cleared.
    storage->setCredentials(token);
    EXPECT_EQ(authData().error().chainCode(), "SME2-SSOASE2-SSONS5");
    EXPECT_EQ(storage->credentials(), std::nullopt);
}

TEST_F(SignInTest, ARenewalInFlightWhenTheFlowEndsIsNotLost)
{
    const QString token = sandbox.call("sso", "mint_refresh_token", {{"phone", phone}}).toString();
    storage->setCredentials(token);
    sandbox.script("sso", {.held = true});
    // The flow ends before the reply comes, so its caller must not be called back.
    manager->withAuthData(false, [](auto) { ADD_FAILURE(); });
    // Without this wait the flow could end before the request had left, and there would be nothing
    // in flight to save.
    ASSERT_TRUE(sandbox.waitForRequests("sso"));
    manager.reset();
    client.reset();
    sandbox.release("sso");

    // Only the pending request is left to store the new token. The old one is spent on the server
    // by then, so losing the reply would lose the session.
    ASSERT_TRUE(waitUntil([&] { return storage->credentials() != token; }));
    EXPECT_EQ(sandbox.state("sso")["refreshTokens"], QJsonArray{storage->credentials().value()});
}

TEST_F(SignInTest, FailuresAreToldApartAndLoggedWithoutTokens)
{
    sandbox.script(
        "sso",
        {.status = 400, .headers = {{"X-Trace-Id", "t1"}}, .body = R"({"error":"invalid_grant","error_message":"m"})"});
    // The trace id comes from the response header and the description from the body's
    // error_message.
    const Json::Object parameters{{"error", "invalid_grant"}, {"errorDescription", "m"}, {"x-trace-id", "t1"}};
    EXPECT_EQ(refresh("r").error().logParameters(), parameters);

    sandbox.script("sso",
                   {.status = 201, .body = R"({"access_token":"secret","refresh_token":"secret","expires_in":1})"});
    const SSONetworkingServiceError undecodable = refresh("r").error();
    EXPECT_EQ(undecodable.errorCode(), SSONetworkingServiceErrorCode::jsonParsing);
    EXPECT_EQ(undecodable.logTag(), "sso");
    // The undecodable body is logged for diagnosis with both token values masked, while expires_in
    // stays readable.
    EXPECT_EQ(undecodable.logMessage(), R"({"access_token":"***","refresh_token":"***","expires_in":1})");

    sandbox.script("sso", {.status = 204});
    EXPECT_EQ(refresh("r").error().chainCode(), "SSONS1");

    // The connection breaks before the server handles the request, so there is no response to
    // judge and the error is a networking one.
    sandbox.script("sso", {.drop = Drop::beforeHandling});
    EXPECT_EQ(refresh("r").error().errorCode(), SSONetworkingServiceErrorCode::networking);

    // An empty base URL gives no address to send to, so the failure wraps a URL error instead of a
    // server reply.
    startFlow(QUrl());
    EXPECT_EQ(refresh("r").error().chainCode(), "SSONS2-NSURLED-1000");
}

} // namespace

} // namespace parvelo::test
