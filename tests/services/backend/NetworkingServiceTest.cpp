/*
 * Sends real requests from the networking service to a sandbox server and checks cookies, refused
 * connections and log messages. The get helper turns the asynchronous call into a waiting one, so
 * a test reads as a plain sequence. What the server received is checked as well as what the caller
 * was told.
 */
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "platform/core/TransportError.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <atomic>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

// Cancels each challenge it is given and offers no credential, so the connection ends before a
// request is sent.
struct RefusingPinning final : net::ChallengeHandler {
    void handleChallenge(const net::AuthChallenge&, net::ChallengeCompletion completion) override
    {
        completion(net::ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
    }
};

Result<NetworkingResponse> get(NetworkingService& service, const QString& url)
{
    Result<NetworkingResponse> result;
    std::atomic<bool> isDone = false;
    service.request({.url = QUrl(url)}, [&](Result<NetworkingResponse> answer) {
        result = std::move(answer);
        // Set after the result is stored, so a waiter that sees the flag also sees the whole
        // result.
        isDone = true;
    });
    EXPECT_TRUE(waitUntil([&] { return isDone.load(); }));
    return result;
}

TEST(NetworkingServiceTest, CookiesAreSharedAndOnlyThoseOfSingleSignOnAreRemoved)
{
    Sandbox sandbox;
    NetworkingService first(nullptr);
    NetworkingService second(nullptr);
    ASSERT_TRUE(get(first, sandbox.url("echo", "/set-cookie?SSO_SESSION=1&xSSO=2&sso=3")));

    // The cookies came in through the first service, so removing them through the second works
    // only if both use one store.
    second.removeSSOCookies();

    ASSERT_TRUE(get(second, sandbox.url("echo", "/next")));
    // SSO_SESSION and xSSO are gone and sso stays: the match is case-sensitive and may fall
    // anywhere in the name.
    EXPECT_EQ(sandbox.requests("echo", "/next").at(0).header("Cookie"), "sso=3");
}

TEST(NetworkingServiceTest, ARefusedServerAndAnAddressThatIsNotHttpEndAsTransportErrors)
{
    Sandbox sandbox;
    NetworkingService service(std::make_shared<RefusingPinning>());

    for (const QString& url : {sandbox.url("echo", "/create"), QString("file:///etc/hosts"), QString()}) {
        const auto result = get(service, url);
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().is<TransportError>());
    }
    // The refused address is a valid one, so an empty record shows that the refusal came before
    // the request.
    EXPECT_TRUE(sandbox.requests("echo").empty());
}

TEST(NetworkingServiceTest, OnlyATransportFailureIsLoggedAndByItsEndpointAlone)
{
    Sandbox sandbox;
    const RecordedLogs logs;
    NetworkingService service(nullptr);
    sandbox.script("echo", {.path = "/v1/create", .drop = Drop::beforeHandling});

    EXPECT_FALSE(get(service, sandbox.url("echo", "/v1/create?phone=79001112233")));
    // A 500 is still an answer. It counts as success at this level and leaves no log message.
    EXPECT_TRUE(get(service, sandbox.url("echo", "/status/500")));
    EXPECT_FALSE(get(service, QString()));

    // The endpoint is the last part of the path, so the phone number in the query stays out of the
    // log. An empty address has no such part and gets a fixed wording.
    EXPECT_EQ(logs.messages(), QStringList({"❌ request for create failed", "❌ request for undefined endpoint failed"}));
}

} // namespace

} // namespace parvelo::test
