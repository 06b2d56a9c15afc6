/*
 * Checks how the networking client treats credentials, failures and over-long answers, by sending
 * requests to the sandbox's backend and reading back what arrived. A fake session supplies the
 * token and lists in forced how it was asked, false for an ordinary request and true for a
 * renewal, which tells a retry from a first attempt. The fixture signs a customer in beforehand;
 * the tests then replace the token or script the backend's next answer.
 */
#include "ParveloSDK/Services/Backend/BRKAuthService.h"
#include "ParveloSDK/Services/Backend/BRKUserInfoService.h"
#include "platform/core/TransportError.h"
#include "platform/core/encoding/Compression.h"
#include "tests/services/backend/BackendFixture.h"

namespace parvelo::test {

namespace {

using UserInfoAnswer = Result<BRKAuthorizedResponse<BRKUserInfo>, BRKResponseError>;

class BackendClientTest : public BackendFixture {
protected:
    // Asks the client itself, so the error keeps the client's own type and is not wrapped by a
    // service.
    UserInfoAnswer fetchUserInfo()
    {
        return answerOf<UserInfoAnswer>([&](auto done) { client->fetchUserInfo(done); });
    }
};

// Both ids are known from the start, so whenKnown calls back at once and the service under test
// has nothing to wait for.
struct Identity final : IClientIdProvider, IDeviceIDService {
    QString clientId() const override { return "client-1"; }
    QString deviceId() const override { return "_"; }
    void whenKnown(std::function<void()> then) const override { then(); }
};

TEST_F(BackendClientTest, ARefusedTokenIsRenewedAndTheSameBodySentAgain)
{
    sandbox.call("backend", "revoke_tokens");
    // Revoking comes before minting, so that the renewed token is not among those revoked.
    const QString stale = *session->token;
    session->renewed = mintToken();

    ASSERT_TRUE(create());

    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer " + stale);
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer " + *session->renewed);
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(session->forced, (std::vector{false, true}));
}

// One renewal is allowed and no more: a second refused token ends in an error after two requests,
// not in a loop.
TEST_F(BackendClientTest, ASecondRefusalIsFinal)
{
    session->token = "stale";
    session->renewed = "stale too";

    EXPECT_EQ(create().error().chainCode(), "OSE1-BRKRS3");
    EXPECT_EQ(requests().size(), 2U);
}

// The codes chain from the order service through the client to the session, so the two session
// errors stay distinguishable. Failing to get a token does not lead to a forced renewal either:
// both entries are false.
TEST_F(BackendClientTest, NothingIsSentWithoutCredentials)
{
    session->token = std::unexpected(SessionManagerErrorCode::authInvalidated);
    EXPECT_EQ(create().error().chainCode(), "OSE4-BRKRS2-SME2");
    session->token = std::unexpected(SessionManagerErrorCode::renewFailed);
    EXPECT_EQ(create().error().chainCode(), "OSE1-BRKRS3-SME1");

    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(session->forced, (std::vector{false, false}));
}

TEST_F(BackendClientTest, ARequestStillLeavesWhenTheFlowEndsWhileItWaitsForCredentials)
{
    const auto answer = answerOf<UserInfoAnswer>([&](auto done) {
        client->fetchUserInfo(done);
        // Drops the fixture's own references while the request is pending, so the answer can
        // arrive only if the request keeps alive what it needs.
        orders.reset();
        client.reset();
    });

    EXPECT_TRUE(answer);
}

TEST_F(BackendClientTest, OtherFailuresAreNotRetried)
{
    // Even a 201 with a well-formed body is a status failure, and an empty 200 is a parsing one.
    const std::vector<std::pair<SandboxScript, BRKResponseErrorCode>> cases{
        {{.status = 500, .body = "{}"}, BRKResponseErrorCode::statusCode},
        {{.status = 201, .body = R"({"personal_info_update":true})"}, BRKResponseErrorCode::statusCode},
        {{.status = 200, .body = R"({"first_name":"Анна"})"}, BRKResponseErrorCode::parsing},
        {{.status = 200, .body = ""}, BRKResponseErrorCode::parsing},
        {{.drop = Drop::midBody}, BRKResponseErrorCode::networking},
    };
    for (const auto& [script, code] : cases) {
        sandbox.script("backend", script);
        const auto answer = fetchUserInfo();
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().typedCode(), code);
    }
    // As many requests as cases means that none was sent twice.
    EXPECT_EQ(requests().size(), cases.size());
    EXPECT_EQ(session->forced, std::vector(cases.size(), false));
}

// A few packed kilobytes can unpack to megabytes, which no answer of the backend has, and no refusal: they end the
// request as soon as they pass what its answer can be.
TEST_F(BackendClientTest, AnAnswerLongerThanItCanBeIsRefusedAsItArrives)
{
    // The repeated letter packs to very little, so the limit has to count unpacked bytes. The JSON
    // around the message adds 30 bytes, which is why the cases that must fit stay 64 below the
    // limit.
    const auto packed = [](int status, qsizetype bytes) {
        const QByteArray message(bytes, 'x');
        return SandboxScript{.status = status,
                             .headers = {{"Content-Encoding", "gzip"}},
                             .body = gzip(R"({"code": "E-1", "message": ")" + message + R"("})")};
    };
    // The limit depends on the status: error bodies have their own. Answers that fit are read to
    // the end and then fail for what they are, a 200 as not being user info and a 400 by its
    // status.
    const std::vector<std::pair<SandboxScript, BRKResponseErrorCode>> cases{
        {packed(200, net::mostServiceAnswerBytes + 1), BRKResponseErrorCode::networking},
        {packed(200, 16 * net::mostServiceAnswerBytes), BRKResponseErrorCode::networking},
        {packed(400, net::mostErrorBodyBytes + 1), BRKResponseErrorCode::networking},
        {packed(500, 16 * net::mostServiceAnswerBytes), BRKResponseErrorCode::networking},
        {packed(200, net::mostServiceAnswerBytes - 64), BRKResponseErrorCode::parsing},
        {packed(400, net::mostErrorBodyBytes - 64), BRKResponseErrorCode::statusCode},
    };
    for (const auto& [script, code] : cases) {
        sandbox.script("backend", script);
        const auto answer = fetchUserInfo();
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().typedCode(), code);
        if (code == BRKResponseErrorCode::networking) {
            EXPECT_TRUE(
                answer.error().underlyingError()->is(TransportError{TransportErrorCode::dataLengthExceedsMaximum}));
        } else {
            // What the answer said is read once, and kept with the error.
            EXPECT_EQ(answer.error().brkErrorBody().value().code, "E-1");
        }
    }
}

TEST_F(BackendClientTest, UserInfoIsAGetWithoutABody)
{
    signIn("+79000000002");
    BRKUserInfoService service(client);
    const auto fetch = [&] {
        return answerOf<Result<BRKUserInfo, BRKUserInfoError>>([&](auto done) { service.fetchUserInfo(done); });
    };

    EXPECT_EQ(fetch().value().firstName, "Анна");
    const RecordedRequest request = requests().at(0);
    EXPECT_EQ(request.method + ' ' + request.path, "GET /api/bnpl/sdk/v1/userinfo");
    EXPECT_TRUE(request.body.isEmpty());

    sandbox.script("backend", {.status = 503});
    // The service puts its own code in front of the client's.
    EXPECT_EQ(fetch().error().chainCode(), "UIE5-BRKRS4");
}

TEST_F(BackendClientTest, ALinkIsRegisteredWithoutCredentialsOrRenewal)
{
    const auto identity = std::make_shared<Identity>();
    BRKAuthService service(client, identity, identity, std::make_shared<FakeVersion>());
    const auto registerLink = [&] {
        return answerOf<Result<BRKRegisterLinkResponse, BRKResponseError>>(
            [&](auto done) { service.registerLink("challenge", "+79000000001", done); });
    };
    // Scripts for one path are used up in order: the first call gets the link, the second the 401.
    sandbox.script("backend", {.path = "/register_link", .status = 200, .body = R"({"link":"https://sso/x"})"});
    sandbox.script("backend", {.path = "/register_link", .status = 401});

    EXPECT_EQ(registerLink().value().link, "https://sso/x");
    EXPECT_EQ(registerLink().error().typedCode(), BRKResponseErrorCode::authorizationError);

    // The session was not asked at all, not even after the 401.
    EXPECT_TRUE(session->forced.empty());
    EXPECT_FALSE(requests().at(0).header("Authorization"));
    EXPECT_EQ(json(requests().at(0).body), json(R"({"code_challenge": "challenge", "phone": "+79000000001",
        "client_id": "client-1", "device_id": "_", "vendor": "bnpl_sdk_ios", "client_version": "1.0.19"})"));
}

} // namespace

} // namespace parvelo::test
