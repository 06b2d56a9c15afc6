/*
 * Drives a SessionManager with its real auth service and credential storage against an in-memory
 * keychain, a token endpoint that holds requests and a hand-moved clock. A test asks for auth data
 * or signs in, answers the held request by its index, and reads what the callbacks left in
 * `answers`. Queued work runs when the clock is advanced, even by zero seconds, so the helpers
 * advance it before returning. The keychain, endpoint and log outlive startFlow(), so stored items
 * carry over and request indices keep counting across flows.
 */
#include "ParveloSDK/Services/Session/SessionManager.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/SSO/SSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/SSOErrorSemanticsResolver.h"
#include "ParveloSDK/Services/Session/CustomerIdStorage.h"
#include "platform/core/encoding/Base64.h"
#include "platform/net/cookies/CookieStore.h"
#include "tests/services/session/SessionDoubles.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using TokenResult = ISSONetworkingService::TokenResult;

// Tests plant and look up keychain items under this key directly, so it has to match the one the
// credential storage uses.
constexpr char refreshTokenKey[] = "_ezgwtxlZjmaplndjdvWbj";
constexpr char customerIdKey[] = "_ejmwrcsKnlqhqjnEo";

// tokens("1") yields access-1, refresh-1 and an id token whose `sub` is id-1, which later shows up
// as the SSO id and the analytics user id.
TokenResult tokens(const QString& name, Seconds expiresIn = 3600s)
{
    const QString idToken = "e30." + encodeBase64Url(Json(Json::Object{{"sub", "id-" + name}}).serialize());
    return SSOTokenResponse{"access-" + name, "refresh-" + name, idToken, expiresIn};
}

// The body decides how the error is classed: the default one gives SSOASE3, and one that is not
// JSON gives SSOASE4.
TokenResult refusal(const QByteArray& body = R"({"error": "server_error"})")
{
    const NetworkingResponse response{.statusCode = 400, .body = body};
    return std::unexpected(SSONetworkingServiceError(SSONetworkingServiceErrorCode::ssoError, std::nullopt, response));
}

class SessionManagerTest : public testing::Test {
protected:
    SessionManagerTest()
    {
        // Has to precede startFlow(), so that the first flow finds a session and its first renewal
        // sends refresh-0.
        keychain->items[refreshTokenKey] = "refresh-0";
        startFlow();
    }

    // Stands in for the next launch: what the old manager and storage held in memory is gone, and
    // only what reached the keychain remains.
    void startFlow()
    {
        storage = std::make_shared<SSOCredentialStorage>(keychain);
        const auto resolver = std::make_shared<SSOErrorSemanticsResolver>();
        const auto auth = std::make_shared<SSOAuthService>(endpoint, storage, resolver, log);
        manager = std::make_shared<SessionManager>(std::make_shared<NetworkingService>(nullptr), auth, analytics, log);
    }

    /// The answer goes to `answers`: the label with the access token or the error's chain code.
    void ask(bool force = false, const QString& label = {})
    {
        // Does not answer the endpoint, so a call that needs new tokens stays pending until
        // answer().
        manager->withAuthData(force, recorder(label));
        time.advance(0s);
    }

    Completion<SessionManagerAuthData, SessionManagerError> recorder(const QString& label)
    {
        return [this, label](const Result<SessionManagerAuthData, SessionManagerError>& data) {
            answers << label + (data ? data->accessToken : data.error().chainCode());
            phoneNumber = data ? data->phoneNumber : QString();
        };
    }

    // `request` counts from zero over the whole test, logins included. Each request can be
    // answered once, because the endpoint gives its completion away.
    void answer(qsizetype request, const TokenResult& result)
    {
        endpoint->answer(request, result);
        time.advance(0s);
    }

    // Works only if the forced call really sends a request; otherwise the last index points at one
    // already answered. The outcome is taken off `answers`, which then holds just what the test
    // asked for itself.
    QString renew(const TokenResult& result)
    {
        ask(true);
        answer(endpoint->sent.size() - 1, result);
        return answers.takeLast();
    }

    QString signIn(const TokenResult& result)
    {
        QString outcome;
        // The clock is not advanced before the answer, so authorize() must have sent its request
        // by the time it returns. The endpoint records it as "code".
        manager->authorize({.phoneNumber = "+79001112233", .code = "code"}, [&outcome](const auto& credentials) {
            outcome = credentials ? credentials->tokenPayload.accessToken : credentials.error().chainCode();
        });
        answer(endpoint->sent.size() - 1, result);
        return outcome;
    }

    void checkCustomer(const QString& id)
    {
        bool isChecked = false;
        const auto customer =
            std::make_shared<CustomerIdStorage>(ParveloPaymentConfiguration{.customer = {.id = id}}, manager, keychain);
        customer->checkCustomerId([&isChecked] { isChecked = true; });
        time.advance(0s);
        ASSERT_TRUE(waitUntil([&] { return isChecked; }));
    }

    ScopedApplicationId application;
    // Members are destroyed in reverse order, so the clock outlives the manager and the timers it
    // arms.
    ManualTime time;
    std::shared_ptr<BreakableKeychain> keychain = std::make_shared<BreakableKeychain>();
    std::shared_ptr<ManualTokenEndpoint> endpoint = std::make_shared<ManualTokenEndpoint>();
    std::shared_ptr<LogJournal> log = std::make_shared<LogJournal>();
    std::shared_ptr<UserIdRecorder> analytics = std::make_shared<UserIdRecorder>();
    std::shared_ptr<SSOCredentialStorage> storage;
    std::shared_ptr<SessionManager> manager;
    QStringList answers;
    QString phoneNumber;
};

TEST_F(SessionManagerTest, CallersShareOneRenewalAndAreAnsweredInOrder)
{
    // The first call finds no access token and sends refresh-0. The next two join that renewal,
    // the forced one included, and "d:" is served from the token it brought.
    ask(false, "a:");
    ask(true, "b:");
    ask(false, "c:");
    answer(0, tokens("1"));
    ask(false, "d:");

    EXPECT_THAT(endpoint->sent, ElementsAre("refresh-0"));
    EXPECT_THAT(answers, ElementsAre("a:access-1", "b:access-1", "c:access-1", "d:access-1"));
    // Nobody has signed in and the token answer carries no phone number, so no full number can be
    // given.
    EXPECT_EQ(phoneNumber, "+79xx");
    EXPECT_EQ(storage->credentials(), "refresh-1");
    EXPECT_EQ(storage->ssoId(), "id-1");
    EXPECT_EQ(analytics->userId.get(), "id-1");
    EXPECT_THAT(log->lines.get(), ElementsAre("Token refreshed successfully"));
    EXPECT_THAT(log->operations.get(), ElementsAre("refreshAuthCredentials(_:)"));
}

TEST_F(SessionManagerTest, HeldCredentialsAnswerOnTheMainQueueButNeverOvertakeAForcedCall)
{
    renew(tokens("1", 100s));
    ask(false, "a:");
    // The clock stays put after this call, so its answer is still queued although access-1 is at
    // hand.
    manager->withAuthData(false, recorder("b:"));
    EXPECT_EQ(answers.size(), 1);

    manager->withAuthData(true, recorder("c:"));
    // Not forced, and access-1 is still valid, yet it waits behind "c:" and gets access-2.
    manager->withAuthData(false, recorder("d:"));
    time.advance(0s);
    answer(1, tokens("2", 100s));
    ask(false, "e:");
    // One second short of the 100-second lifetime: the token is still handed out and no timed
    // renewal has started.
    time.advance(99s);
    ask(false, "f:");

    EXPECT_THAT(answers,
                ElementsAre("a:access-1", "b:access-1", "c:access-2", "d:access-2", "e:access-2", "f:access-2"));
    EXPECT_EQ(endpoint->sent.size(), 2);
}

TEST_F(SessionManagerTest, OnlyTheLatestCredentialsArmATimerAndTheFlowsEndCancelsIt)
{
    renew(tokens("1", 100s));
    time.advance(50s);
    renew(tokens("2", 100s));
    // The clock reaches 149s. The first timer would have fired at 100s; the second is due at 50 +
    // 100 = 150s.
    time.advance(99s);
    EXPECT_EQ(endpoint->sent.size(), 2);

    time.advance(1s);
    ASSERT_THAT(endpoint->sent, ElementsAre("refresh-0", "refresh-1", "refresh-2"));
    answer(2, tokens("3", 100s));

    // The fixture's reference goes away here, so an expired weak pointer shows that the armed
    // timer does not keep the manager alive.
    const std::weak_ptr<SessionManager> ended = std::exchange(manager, nullptr);
    EXPECT_TRUE(ended.expired());
    time.advance(24h);
    EXPECT_EQ(endpoint->sent.size(), 3);
}

TEST_F(SessionManagerTest, AFailedTimedRenewalIsLoggedAndTheExpiredTokenIsNotHandedOut)
{
    renew(tokens("1", 100s));
    time.advance(100s);
    // Request 0 was the renewal in renew(), so 1 is the one the timer sent at 100s.
    answer(1, refusal("<html>"));
    EXPECT_EQ(log->lines.get().last(), "SME3-SME1-SSOASE4-SSONS5");
    EXPECT_EQ(log->operations.get().last(), "scheduleCredentialsUpdate(after:)");

    // No answer comes and a third request goes out: access-1 has expired, so the caller has to
    // wait for a new token.
    ask();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(endpoint->sent.size(), 3);
}

TEST_F(SessionManagerTest, ATokenWithoutLifetimeArmsNoTimer)
{
    renew(tokens("1", 100s));
    // The caller still gets the token. The timer of the first token is gone too, or it would have
    // fired at 100s within the hour.
    EXPECT_EQ(renew(tokens("2", 0s)), "access-2");
    time.advance(1h);
    EXPECT_EQ(endpoint->sent.size(), 2);
}

// An invalid_grant ends the session when attempts_left is 0, or when need_new_auth comes without a
// count. Two attempts left outweigh need_new_auth, -1 does not count as spent, and need_new_auth
// does nothing for another error.
TEST_F(SessionManagerTest, OnlyASpentGrantEndsTheSessionAtOnce)
{
    const QString loggedOut = "SME2-SSOASE2-SSONS5";
    const QString refused = "SME1-SSOASE3-SSONS5";
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"error": "invalid_grant", "attempts_left": 0})", loggedOut},
        {R"({"error": "invalid_grant", "need_new_auth": true})", loggedOut},
        {R"({"error": "invalid_grant", "attempts_left": 2, "need_new_auth": true})", refused},
        {R"({"error": "invalid_grant", "attempts_left": -1})", refused},
        {R"({"error": "invalid_grant"})", refused},
        {R"({"error": "access_denied", "need_new_auth": true})", refused},
        {"<html>", "SME1-SSOASE4-SSONS5"},
    };
    for (const auto& [body, chainCode] : cases) {
        SCOPED_TRACE(body.toStdString());
        // Refusals in a row add up within a flow, so each case needs a fresh one. The token is
        // stored again because a logged-out case deletes it.
        startFlow();
        storage->setCredentials("stored");
        EXPECT_EQ(renew(refusal(body)), chainCode);
        EXPECT_EQ(storage->credentials().has_value(), chainCode != loggedOut);
    }
}

// The login between the second and third refusal does not restart the count, so the third ends the
// session with SME2 although its cause is the same SSOASE3 as before.
TEST_F(SessionManagerTest, TheThirdRefusalInARowDropsTheSessionEvenAcrossALogin)
{
    net::CookieStore::shared()->setCookie({.name = "SSO_SESSION", .value = "1", .domain = "sso.example.com"});
    renew(refusal());
    renew(refusal());
    signIn(tokens("1"));

    EXPECT_EQ(renew(refusal()), "SME2-SSOASE3-SSONS5");
    EXPECT_THAT(keychain->items, IsEmpty());
    EXPECT_THAT(net::CookieStore::shared()->cookies(), IsEmpty());

    ask();
    // Passes the 3600s lifetime of the login's token. A timer left armed would renew or log
    // something.
    time.advance(2h);
    EXPECT_THAT(answers, ElementsAre("SME2-SSOASE1"));
    EXPECT_EQ(log->lines.get(), QStringList());
}

// The successful renewal breaks the row, so the session survives with SME1, but the refusals still
// add up to three and start a pause.
TEST_F(SessionManagerTest, EveryThirdRefusalSparesTheServerForThreeMinutes)
{
    renew(refusal());
    renew(refusal());
    renew(tokens("1"));
    EXPECT_EQ(renew(refusal()), "SME1-SSOASE3-SSONS5");

    time.advance(179s);
    // During the pause even a forced call gets the last error at once, and the count of requests
    // stays at four. At 180s the next one goes through.
    ask(true);
    EXPECT_THAT(answers, ElementsAre("SME1-SSOASE3-SSONS5"));
    EXPECT_EQ(endpoint->sent.size(), 4);

    time.advance(1s);
    EXPECT_EQ(renew(tokens("2")), "access-2");
}

TEST_F(SessionManagerTest, ALoginOvertakesARenewalForGood)
{
    // Sends request 0. The login becomes request 1 and its token also answers this waiting call.
    ask();
    EXPECT_EQ(signIn(tokens("login")), "access-login");
    EXPECT_THAT(answers, ElementsAre("access-login"));

    ask(true);
    // The overtaken renewal must neither replace the login's token nor answer the call waiting for
    // request 2.
    answer(0, tokens("previous-customer"));
    EXPECT_EQ(storage->credentials(), "refresh-login");
    answer(2, tokens("renewed"));

    EXPECT_THAT(answers, ElementsAre("access-login", "access-renewed"));
    EXPECT_EQ(phoneNumber, "+79001112233");
}

TEST_F(SessionManagerTest, AFailedLoginKeepsTheStoredSession)
{
    EXPECT_EQ(signIn(refusal()), "SME4-SSONS5");
    EXPECT_EQ(storage->credentials(), "refresh-0");
}

TEST_F(SessionManagerTest, AResetAnswersTheWaitingAndALateRenewalBringsNothingBack)
{
    ask();
    manager->signingQueue().sync([this] { manager->reset(); });
    answer(0, tokens("1"));
    ask();

    EXPECT_THAT(answers, ElementsAre("SME2-SSOASE1", "SME2-SSOASE1"));
    EXPECT_THAT(keychain->items, IsEmpty());
}

TEST_F(SessionManagerTest, ATokenRotatedAfterTheFlowHasEndedIsStillStored)
{
    ask();
    manager.reset();
    // With the fixture's references dropped, only the pending request can keep the storage usable.
    // A lost refresh-1 would leave the next flow with the old token.
    storage.reset();
    answer(0, tokens("1"));

    EXPECT_EQ(keychain->items[refreshTokenKey], "refresh-1");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SessionManagerTest, TheSessionSurvivesOnlyForTheSameCustomer)
{
    // No customer id is stored yet, so the inherited refresh-0 cannot be tied to anna and is
    // dropped. Ids are compared by case, so "Anna" later counts as someone else.
    checkCustomer("anna");
    EXPECT_EQ(storage->credentials(), std::nullopt);
    signIn(tokens("anna"));

    startFlow();
    checkCustomer("anna");
    EXPECT_EQ(storage->credentials(), "refresh-anna");

    checkCustomer("Anna");
    EXPECT_THAT(keychain->items, ElementsAre(testing::Pair(customerIdKey, "Anna")));
}

TEST_F(SessionManagerTest, ATokenThatCannotBeDeletedNeverPassesToTheNextCustomer)
{
    keychain->items[customerIdKey] = "anna";
    // From here refresh-0 can be neither deleted nor overwritten, so the flow must disregard it
    // and keep boris's tokens in memory.
    keychain->stuckKey = refreshTokenKey;
    checkCustomer("boris");
    ask();
    EXPECT_THAT(answers, ElementsAre("SME2-SSOASE1"));

    signIn(tokens("boris"));
    renew(tokens("boris-2"));
    EXPECT_THAT(endpoint->sent, ElementsAre("code", "refresh-boris"));

    keychain->stuckKey.clear();
    startFlow();
    // The same customer returns, but the leftover token must still go, as it was never his.
    checkCustomer("boris");
    EXPECT_THAT(keychain->items, ElementsAre(testing::Pair(customerIdKey, "boris")));
}

TEST_F(SessionManagerTest, OnlyTheFirstLaunchClearsInheritedCredentials)
{
    // Leaves the keychain empty, so the mark that a launch has taken place is kept elsewhere.
    manager->ssoAuthService()->resetCredentialsOnFirstLaunch();
    EXPECT_THAT(keychain->items, IsEmpty());

    signIn(tokens("1"));
    startFlow();
    manager->ssoAuthService()->resetCredentialsOnFirstLaunch();
    EXPECT_EQ(storage->credentials(), "refresh-1");
}

} // namespace

} // namespace parvelo::test
