/*
 * Runs whole requests through an HttpSession against a local sandbox server and compares the
 * outcome with what the server recorded. A test scripts the server's behaviour first, such as a
 * status, a delay, a held answer or a dropped connection, then sends, and then looks at the
 * result, the recorded requests or the connection count. The subjects are faithful transmission,
 * failure codes, deadlines, cancelling, cookies, redirects and exit with a request under way.
 */
#include "platform/net/HttpSession.h"

#include "tests/platform/net/SessionFixture.h"

#include <QElapsedTimer>
#include <cstdlib>

namespace parvelo::net {
namespace {

using namespace std::chrono_literals;
using Code = TransportErrorCode;

class HttpSessionTest : public SessionFixture {
protected:
    Result<HttpResponse> fetch(const HttpRequest& request) { return fetchWith(session, request); }
    // Needs at least one request on record for the service.
    test::RecordedRequest lastRequest(const QString& service = "echo") const
    {
        const auto requests = sandbox.requests(service);
        return requests.at(requests.size() - 1);
    }

    HttpSession session{HttpSessionConfiguration::ephemeral()};
};

TEST_F(HttpSessionTest, SendsTheRequestAsItStands)
{
    // The length is given because the literal starts with a NUL, which would otherwise end it at
    // once. Repeated, it makes 1,200,000 bytes, with 0xff among them, which no UTF-8 text
    // contains, so any detour through a C string or text would damage the body.
    const QByteArray body = QByteArray("\0\xff", 2).repeated(600'000);

    // The escapes %2F and %2B must arrive as they are: decoded, the first would add a path segment
    // and the second would turn into a plus sign.
    HttpRequest request{url("/a%2Fb?q=1%2B1"), "PUT", {{"X-Token", "t"}, {"X-Empty", ""}}, body};
    // The echo of the request is longer than the request.
    request.mostBodyBytes = 8 * body.size();
    const auto response = fetch(request).value();

    const auto received = lastRequest();
    EXPECT_EQ(received.method, "PUT");
    EXPECT_EQ(received.path, "/a%2Fb");
    EXPECT_EQ(received.query, "q=1%2B1");
    EXPECT_EQ(received.header("X-Token"), "t");
    EXPECT_EQ(received.header("X-Empty"), "");
    // A plain truth check, as EXPECT_EQ would print both bodies on a mismatch.
    EXPECT_TRUE(received.body == body);
    EXPECT_TRUE(response.headers.value("CONTENT-TYPE").value().startsWith("application/json"));
}

TEST_F(HttpSessionTest, ErrorStatusesAreAnswersAndShareOneConnection)
{
    for (const int status : {200, 401, 500}) {
        const auto response = fetch({url("/status/" + QString::number(status))}).value();
        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(response.body, "status " + QByteArray::number(status));
    }
    // Neither 401 nor 500 costs the connection: all three requests went over the same one.
    EXPECT_EQ(sandbox.traffic("echo").connections, 1);
}

TEST_F(HttpSessionTest, TellsNoBodyFromAnEmptyOne)
{
    sandbox.script("echo", {.status = 200});

    // An empty QByteArray equals an optional that holds zero bytes but not nullopt, so this line
    // and the next tell the two apart.
    EXPECT_EQ(fetch({url()}).value().body, QByteArray());
    EXPECT_EQ(fetch({url(), "HEAD"}).value().body, std::nullopt);
}

TEST_F(HttpSessionTest, ReportsWhyARequestGotNowhere)
{
    // The last row would smuggle a second header in through a line break. Like the others it has
    // to fail before a connection is made, as the counts below confirm.
    const std::pair<HttpRequest, Code> cases[] = {
        {{QUrl()}, Code::badURL},
        {{QUrl("file:///etc/passwd")}, Code::unsupportedURL},
        {{QUrl("http://example.com/")}, Code::appTransportSecurityRequiresSecureConnection},
        {{url("/", "plain")}, Code::appTransportSecurityRequiresSecureConnection},
        {{QUrl("https://localhost:1/")}, Code::cannotConnectToHost},
        {{url(), "GET", {{"X-Id", "1\r\nX-Injected: 1"}}}, Code::badURL},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(failureOf(fetch(request)), code) << qPrintable(request.url.toString());
    EXPECT_EQ(sandbox.traffic("echo").connections, 0);
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
}

TEST_F(HttpSessionTest, NeverRepeatsAPostWhoseAnswerWasLost)
{
    // Leaves an open connection for the payment to reuse. A loss on a reused connection is where
    // an HTTP client is most tempted to send again, and a repeated payment could charge twice.
    ASSERT_TRUE(fetch({url("/warm-up")}));
    sandbox.script("echo", {.drop = test::Drop::afterHandling});

    EXPECT_EQ(failureOf(fetch(payment())), Code::networkConnectionLost);
    // Filtered by path, because the warm-up is on record as well.
    EXPECT_EQ(sandbox.requests("echo", "/pay").size(), 1U);
}

TEST_F(HttpSessionTest, APostAvoidsAConnectionThatTheServerHasClosed)
{
    ASSERT_TRUE(fetch({url("/warm-up")}));
    sandbox.presentCertificate("echo", test::ServerCertificate::otherKey);

    EXPECT_TRUE(fetch(payment()));
}

TEST_F(HttpSessionTest, HalfABodyIsAFailureWithAKnownStatus)
{
    sandbox.script("echo", {.status = 503, .body = "0123456789", .drop = test::Drop::midBody});
    const Outcomes<HttpResponse> outcomes;

    const auto task = session.send({url()}, outcomes.completion());

    EXPECT_EQ(failureOf(outcomes.await()), Code::networkConnectionLost);
    // The status line arrived before the body broke off, so the task knows it although the outcome
    // is a failure.
    EXPECT_EQ(task->statusCode(), 503);
}

TEST_F(HttpSessionTest, ASilentServerFailsAtTheIdleDeadline)
{
    sandbox.script("echo", {.held = true});

    EXPECT_EQ(failureOf(fetch({.url = url(), .timeout = 200ms})), Code::timedOut);
}

TEST_F(HttpSessionTest, ATricklingServerFailsAtTheTotalDeadline)
{
    // Bytes keep coming every 20 ms, far within the idle limit of an hour, so the total limit of
    // 500 ms is what has to end the request.
    sandbox.script("echo", {.status = 200, .body = QByteArray(10'000, 'x'), .trickle = 20ms});
    HttpSession impatient({.idleTimeout = 1h, .totalTimeout = 500ms});

    EXPECT_EQ(failureOf(fetchWith(impatient, {url()})), Code::timedOut);
}

TEST_F(HttpSessionTest, ASlowRedirectLoopFailsAtTheTotalDeadlineAndNotAtTheLastHop)
{
    sandbox.script(
        "echo",
        {.status = 302, .headers = {{"Location", "/again"}}, .delay = 200ms, .times = test::SandboxScript::always});
    // Each hop takes 200 ms, so about five fit into the second. Were the clock restarted at each
    // redirect, no hop would ever reach its limit; the bounds on time and request count below
    // catch that.
    HttpSession impatient({.idleTimeout = 1h, .totalTimeout = 1s});
    QElapsedTimer elapsed;
    elapsed.start();

    EXPECT_EQ(failureOf(fetchWith(impatient, {url()})), Code::timedOut);
    EXPECT_LT(elapsed.elapsed(), 2500);
    EXPECT_LT(sandbox.requests("echo").size(), 10u);
}

TEST_F(HttpSessionTest, ACancelCompletesOnce)
{
    sandbox.script("echo", {.held = true});
    const Outcomes<HttpResponse> outcomes;
    const auto task = session.send({url()}, outcomes.completion());
    // Makes sure that the cancel meets a request the server already has, not one still waiting to
    // be sent.
    ASSERT_TRUE(sandbox.waitForRequests("echo"));

    task->cancel();
    task->cancel();
    EXPECT_EQ(failureOf(outcomes.await()), Code::cancelled);

    // Now the server may answer, and a third cancel comes after completion. The full round trip
    // that follows gives a stray second completion time to show up in the count.
    sandbox.release("echo");
    task->cancel();
    ASSERT_TRUE(fetch({url()}));
    EXPECT_EQ(outcomes.count(), 1U);
}

TEST_F(HttpSessionTest, ARequestOutlivesItsSessionAndHoldsUpNoOther)
{
    // Holds just this path, so that /quick can be answered on the same session in the meantime.
    sandbox.script("echo", {.path = "/slow", .held = true});
    const Outcomes<HttpResponse> slow;
    {
        HttpSession shortLived;
        shortLived.send({url("/slow")}, slow.completion());
        ASSERT_TRUE(sandbox.waitForRequests("echo", "/slow"));
        EXPECT_TRUE(fetchWith(shortLived, {url("/quick")}));
    }
    // The session was destroyed at the end of the block above, with its slow request still open.
    // The answer must reach the completion all the same.
    sandbox.release("echo");

    EXPECT_TRUE(slow.await());
}

TEST_F(HttpSessionTest, CookiesTravelWithinAStoreUnlessTheHeaderIsSetByHand)
{
    ASSERT_TRUE(fetch({url("/set-cookie?SSO=a1")}));

    // A copied configuration shares the cookie store, whereas another call of ephemeral(), further
    // down, starts with an empty one.
    HttpSession sharing(session.configuration());
    ASSERT_TRUE(fetchWith(sharing, {url()}));
    EXPECT_EQ(lastRequest().header("Cookie"), "SSO=a1");

    // Even an empty value set by hand displaces the stored SSO cookie, and is sent as an empty
    // header rather than left out.
    for (const char* handSet : {"own=1", ""}) {
        ASSERT_TRUE(fetch({url(), "GET", {{"Cookie", handSet}}}));
        EXPECT_EQ(lastRequest().header("Cookie"), handSet);
    }

    HttpSession separate(HttpSessionConfiguration::ephemeral());
    ASSERT_TRUE(fetchWith(separate, {url()}));
    EXPECT_FALSE(lastRequest().header("Cookie"));
}

TEST_F(HttpSessionTest, CredentialsFollowARedirectOnlyWithinTheOrigin)
{
    const HttpHeaders secrets{{"Authorization", "Bearer t"}, {"Cookie", "own=1"}};

    ASSERT_TRUE(fetch({url("/redirect?to=/next"), "GET", secrets}));
    EXPECT_EQ(lastRequest().path, "/next");
    EXPECT_EQ(lastRequest().header("Authorization"), "Bearer t");

    // The mirror is another origin, so both the token and the cookie set by hand must stay behind,
    // though the redirect itself is followed.
    const auto response = fetch({url("/redirect?to=" + sandbox.url("mirror", "/next")), "GET", secrets});
    EXPECT_EQ(response.value().url, url("/next", "mirror"));
    EXPECT_FALSE(lastRequest("mirror").header("Authorization"));
    EXPECT_FALSE(lastRequest("mirror").header("Cookie"));
}

TEST_F(HttpSessionTest, ARedirectKeepsThePostOnlyWhenItsStatusSaysSo)
{
    // After 302 and 303 the POST goes on as a GET without its body; 307 and 308 require the same
    // method and body again.
    for (const auto& [status, keepsPost] : {std::pair(302, false), {303, false}, {307, true}, {308, true}}) {
        ASSERT_TRUE(fetch(payment("/redirect?to=/next&status=" + QString::number(status))));
        EXPECT_EQ(lastRequest().method, keepsPost ? "POST" : "GET");
        EXPECT_EQ(lastRequest().body, keepsPost ? "amount=1999" : "");
    }
}

TEST_F(HttpSessionTest, ABodyNeverFollowsARedirectToAnotherOrigin)
{
    const QString elsewhere = sandbox.url("mirror", "/token");
    for (const QString method : {"POST", "PUT"}) {
        for (const int status : {307, 308}) {
            const auto label = (method + ' ' + QString::number(status)).toStdString();
            const HttpRequest request{.url = url("/redirect?to=" + elsewhere + "&status=" + QString::number(status)),
                                      .method = method,
                                      .body = "grant_type=refresh_token&refresh_token=r1"};
            // Following a 307 or 308 would hand the refresh token in the body to the other origin,
            // so the redirect itself counts as a bad answer. The first server did get the body,
            // and the mirror sees no connection at all.
            EXPECT_EQ(failureOf(fetch(request)), Code::badServerResponse) << label;
            EXPECT_EQ(lastRequest().body, request.body) << label;
        }
    }
    EXPECT_EQ(sandbox.traffic("mirror").connections, 0);

    // Turned into a GET, the request leaves its body behind and may go on.
    ASSERT_TRUE(fetch(payment("/redirect?to=" + elsewhere + "&status=303")));
    EXPECT_EQ(lastRequest("mirror").method, "GET");
    EXPECT_EQ(lastRequest("mirror").body, "");
}

/// The server has read the request by then, so none of these may look like a request that never left.
TEST_F(HttpSessionTest, RefusesUnsafeAndEndlessRedirectsAsUnusableAnswers)
{
    // Points to the same origin as the request, so the user info is the sole ground for refusing
    // it.
    QUrl withUser = url("/next");
    withUser.setUserInfo("shop:secret");
    const std::pair<QString, Code> cases[] = {
        {sandbox.url("plain", "/"), Code::badServerResponse},
        {"file:///etc/passwd", Code::badServerResponse},
        {withUser.toString(), Code::badServerResponse},
        {"https://a.ru/a b", Code::badServerResponse},
        {"/again", Code::httpTooManyRedirects},
    };
    for (const auto& [location, code] : cases) {
        // Each script answers without limit, so the previous row's would otherwise stay in force.
        sandbox.clearScripts("echo");
        sandbox.script("echo",
                       {.status = 302, .headers = {{"Location", location}}, .times = test::SandboxScript::always});
        EXPECT_EQ(failureOf(fetch({url()})), code) << qPrintable(location);
    }
    EXPECT_TRUE(sandbox.requests("echo", "/next").empty());
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
}

TEST(HttpSessionExitTest, ExitingWithARequestUnderWayNeitherHangsNorCrashes)
{
    // Starts the test binary afresh for the child process instead of forking one that may already
    // have threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringARequest = [] {
        // Static, because std::exit destroys static objects but not automatic ones: the sandbox is
        // thus torn down during exit, while the request is still held.
        static test::Sandbox sandbox;
        sandbox.script("echo", {.held = true});
        // The temporary session is gone at the end of this statement and nobody listens for the
        // result. With an hour's timeout, no deadline can end the request and so hide a hang at
        // exit.
        HttpSession().send({.url = sandbox.url("echo"), .timeout = 1h}, nullptr);
        std::exit(sandbox.waitForRequests("echo") ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(exitDuringARequest(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace parvelo::net
