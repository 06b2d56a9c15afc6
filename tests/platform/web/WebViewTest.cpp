/*
 * Runs a web view against the sandbox's local servers and checks both ends: what the servers
 * received, and how the load ended in the view. A test usually scripts an answer, loads an address
 * or an HTML string, takes the end as a string such as "finished", "stopped" or a failure, and
 * then looks into the page by evaluating scripts. Closures set on the view decide navigations and
 * read cookies on the way, often answering later, which is why many checks wait for a condition
 * first.
 */
#include "tests/platform/web/WebViewFixture.h"
#include "tests/support/ManualTime.h"

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using web::NavigationAction;
using web::NavigationPolicy;

class WebViewTest : public WebViewFixture {};

// Leaves out path and flags, so a cookie that differs only in those compares equal. The three
// texts are put in by one call of arg, which does not look for placeholders again in a cookie's
// own value.
QStringList describe(const std::vector<net::HttpCookie>& cookies)
{
    QStringList lines;
    for (const net::HttpCookie& cookie : cookies)
        lines << QString("%1=%2 for %3").arg(cookie.name, cookie.value, cookie.domain);
    return lines;
}

TEST_F(WebViewTest, PostArrivesVerbatimAndItsAnswerCanBeRead)
{
    // Holds what decoding and encoding again would change: a plus beside an escaped one, a bare
    // "/==" within a value, and a field without a value.
    const QByteArray body = "PaReq=a+b%2Bc%3D&MD=%D0%AF/==&empty=";
    view->load({.url = QUrl(sandbox.url("echo", "/acs?step=1")),
                .method = "POST",
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Shop", "7"}},
                .body = body});
    ASSERT_EQ(outcome(), "finished");

    const auto requests = sandbox.requests("echo");
    // Stops the test before the indexing below if nothing came, and also fails if the view asked
    // for the page twice.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].header("X-Shop"), "7");

    // The page must stand at the server's address, query included, as relative links and the
    // origin depend on it.
    EXPECT_EQ(evaluate("document.baseURI"), sandbox.url("echo", "/acs?step=1"));
    EXPECT_EQ(evaluate("JSON.parse(document.getElementsByTagName('pre')[0].innerText).method"), "POST");
    // Only a string comes back as a value here: the number 2 gives nullopt, just as the script
    // below does, which throws. Scripts in these tests therefore end in a string.
    EXPECT_EQ(evaluate("1 + 1"), std::nullopt);
    EXPECT_EQ(evaluate("missing.member"), std::nullopt);
}

TEST_F(WebViewTest, CatchesARedirectToACustomSchemeWithTheCookiesItSets)
{
    const QString callback = "bnplsdk://auth/callback?code=a%2Bb&session_state=s";
    // Lays down three cookies for the redirect to act on: one it leaves alone, one it overwrites
    // and one it expires with Max-Age=0. The redirect adds a fourth, so every kind of change shows
    // in the final list.
    ASSERT_EQ(load(sandbox.url("echo", "/set-cookie?kept=1&changed=old&dropped=1")), "finished");
    sandbox.script("echo", {.path = "/confirm",
                            .status = 302,
                            .headers = {{"Location", callback},
                                        {"Set-Cookie", "changed=new; Path=/; Secure; HttpOnly"},
                                        {"Set-Cookie", "dropped=; Path=/; Max-Age=0"},
                                        {"Set-Cookie", "session=secret; Path=/; Secure; HttpOnly"}}});

    QString caught;
    // Empty until the answer has come, which tells an answer still under way from an answer
    // without cookies.
    std::optional<QStringList> cookies;
    // Asked about the redirect's target as well as the form's own address. The cookies are
    // requested right here, at the moment an application would take over the callback, and must
    // already include those set by the redirect itself.
    view->decidePolicy = [&](const NavigationAction& action) {
        if (action.url.scheme() == "bnplsdk") {
            caught = action.url.toEncoded();
            view->allCookies([&](const auto& all) { cookies = describe(all); });
        }
        // Even allowed, the custom scheme is not loaded by the view: the load ends as "stopped".
        return NavigationPolicy::allow;
    };
    // The form's relative action resolves against the page loaded first, so the POST goes to the
    // echo host and carries that page's cookies.
    evaluate("document.body.innerHTML = '<form method=post action=/confirm></form>'; document.forms[0].submit()");

    EXPECT_EQ(outcome(), "stopped");
    // The load's end does not wait for the cookie answer, so it is awaited separately.
    ASSERT_TRUE(waitUntil([&] { return cookies.has_value(); }));
    EXPECT_EQ(caught, callback);
    // Two of these are HttpOnly, which document.cookie would not show to a script.
    EXPECT_THAT(*cookies,
                UnorderedElementsAre("kept=1 for echo.parvelo.localhost", "changed=new for echo.parvelo.localhost",
                                     "session=secret for echo.parvelo.localhost"));
}

TEST_F(WebViewTest, SharesNoCookiesWithAnotherView)
{
    ASSERT_EQ(load(sandbox.url("echo", "/set-cookie?session=1")), "finished");

    // The first view is still alive, so the two exist side by side and the second cannot simply
    // have inherited an emptied store.
    web::WebView other;
    other.load({.url = QUrl(sandbox.url("echo", "/other"))});
    ASSERT_TRUE(sandbox.waitForRequests("echo", "/other"));
    EXPECT_EQ(sandbox.requests("echo", "/other")[0].header("Cookie"), std::nullopt);
}

TEST_F(WebViewTest, APageThatRequiresTrustedTypesOfItselfKeepsItsOwnDefaultPolicy)
{
    // By the standard, a string given to innerHTML passes through the default policy only where
    // trusted types are required. This HTML states no such requirement, so capitals in the body
    // show that one is in force all the same. A second default policy would be refused, and the
    // script would end before it set the title.
    view->loadHtml("<!doctype html><body><script>"
                   "const policy = trustedTypes.createPolicy('default', {createHTML: text => text.toUpperCase()});"
                   "document.body.innerHTML = '<p>shown as the page has it</p>';"
                   "document.title = document.body.textContent + ', ' + policy.createHTML('x');"
                   "</script>");
    ASSERT_EQ(outcome(), "finished");

    // The part before the comma went through innerHTML, tags and all, and the X came from calling
    // the policy directly.
    EXPECT_EQ(evaluate("document.title"), "SHOWN AS THE PAGE HAS IT, X");
}

// The parameter is the whole value of the Content-Security-Policy header that the page is served
// with.
class PoliciesTest : public WebViewFixture, public testing::WithParamInterface<const char*> {};

// A page whose server names the policies it may make, the default among them, allows no policy of another name.
TEST_P(PoliciesTest, APageWhosePoliciesNameTheDefaultKeepsItsOwnDefaultPolicy)
{
    sandbox.script("echo",
                   {.path = "/page",
                    .status = 200,
                    .headers = {{"Content-Type", "text/html"}, {"Content-Security-Policy", GetParam()}},
                    .body =
                        "<!doctype html><body><script>"
                        "const policy = trustedTypes.createPolicy('default', {createHTML: text => text.toUpperCase()});"
                        "document.body.innerHTML = '<p>shown as the page has it</p>';"
                        "document.title = document.body.textContent + ', ' + policy.createHTML('x');"
                        "</script>"});
    ASSERT_EQ(load(sandbox.url("echo", "/page")), "finished");

    EXPECT_EQ(evaluate("document.title"), "SHOWN AS THE PAGE HAS IT, X");
}

// The first value limits the names of policies without requiring trusted types, the second does
// both. The title must come out the same.
INSTANTIATE_TEST_SUITE_P(, PoliciesTest,
                         testing::Values("trusted-types default mine",
                                         "require-trusted-types-for 'script'; trusted-types default"));

TEST_F(WebViewTest, APageWhosePoliciesAllowNoDefaultPolicyOfTrustedTypesIsNotMadeToRequireThem)
{
    // With only "mine" allowed, no default policy can exist. Were trusted types required
    // nonetheless, the assignment to innerHTML would throw and the title would stay empty.
    sandbox.script("echo",
                   {.path = "/page",
                    .status = 200,
                    .headers = {{"Content-Type", "text/html"}, {"Content-Security-Policy", "trusted-types mine"}},
                    .body = "<!doctype html><body><script>document.body.innerHTML = '<p>shown</p>';"
                            "document.title = document.body.textContent;</script>"});
    ASSERT_EQ(load(sandbox.url("echo", "/page")), "finished");

    EXPECT_EQ(evaluate("document.title"), "shown");
}

// A frame still shows an HTML document from a data address, in which the engine confines the page's scripts as in any
// other; those of an SVG one would run unconfined, and it is not loaded.
TEST_F(WebViewTest, AFrameShowsAnHtmlDocumentFromADataAddressButNoSvgOne)
{
    // The listener is registered before the frames are parsed, so no message is missed. It
    // appends, so the title would read "html svg" if both documents ran their scripts.
    const QString page = "<!doctype html><body><script>addEventListener('message', event => {"
                         "    document.title += event.data; });</script>"
                         "<iframe src=\"data:text/html,<script>parent.postMessage('html', '*')</script>\"></iframe>"
                         "<iframe src=\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'>"
                         "<script>parent.postMessage(' svg', '*')</script></svg>\"></iframe>";
    ASSERT_EQ(load(serve("/page", page)), "finished");

    EXPECT_TRUE(waitUntil([&] { return evaluate("document.title") == "html"; }, 5s));
    // What the SVG document would send comes, if at all, in about as long.
    (void)waitUntil([&] { return evaluate("document.title") != "html"; }, 2s);
    EXPECT_EQ(evaluate("document.title"), "html");
}

TEST_F(WebViewTest, CancelledSubmissionOfAnHtmlStringReachesNoServer)
{
    QStringList asked;
    view->decidePolicy = [&](const NavigationAction& action) {
        asked << action.url.toEncoded();
        // An HTML string is loaded as about:blank, which has to be allowed for the page to appear
        // at all. The form's target is refused.
        return action.url.scheme() == "about" ? NavigationPolicy::allow : NavigationPolicy::cancel;
    };
    const QString target = sandbox.url("echo", "/challenge");
    // The number sign, the percent sign and the Cyrillic letters would be damaged if the string
    // were put into an address unescaped.
    view->loadHtml(QString("<h1>Код #1, 100%</h1><form action='" + target + "'><input name=a value='b &'></form>"));
    ASSERT_EQ(outcome(), "finished");

    evaluate("document.forms[0].submit()");
    EXPECT_EQ(outcome(), "stopped");
    // The form submits by GET, so its field joins the address: the value "b &" becomes "b+%26".
    EXPECT_THAT(asked, ElementsAre("about:blank", target + "?a=b+%26"));
    // A cancelled navigation leaves the earlier page in place.
    EXPECT_EQ(evaluate("document.querySelector('h1').innerText"), "Код #1, 100%");
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);
}

TEST_F(WebViewTest, EveryLoadHasOneEnd)
{
    using enum TransportErrorCode;
    sandbox.script("echo", {.path = "/cut", .drop = Drop::midBody});
    sandbox.script(
        "echo", {.path = "/file.zip", .status = 200, .headers = {{"Content-Type", "application/zip"}}, .body = "PK"});
    // One view goes through all of these in turn, and the last shows that it still loads after the
    // failures. An error status is a page like any other and finishes. The same http address fails
    // when loaded directly but counts as stopped when a redirect leads to it, while a file address
    // fails either way.
    const std::pair<QString, QString> cases[] = {
        {sandbox.url("echo", "/status/500"), "finished"},
        {sandbox.url("echo", "/cut"), failed(networkConnectionLost)},
        {sandbox.url("plain", "/loopback"), failed(unsupportedURL)},
        {sandbox.url("echo", "/file.zip"), "stopped"},
        {sandbox.url("echo", "/redirect?to=http://shop.example/"), "stopped"},
        {sandbox.url("echo", "/redirect?to=bankapp://pay"), "stopped"},
        {sandbox.url("echo", "/redirect?to=file:///etc/passwd"), failed(unsupportedURL)},
        {"file:///etc/passwd", failed(unsupportedURL)},
        {"http://shop.example/", failed(unsupportedURL)},
        {"https://closed.localhost:9/", failed(cannotConnectToHost)},
        {sandbox.url("echo", "/again"), "finished"},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(load(url), expected) << url.toStdString();
    // The unencrypted server must be turned down before a connection is opened, not after.
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
}

TEST_F(WebViewTest, ALoadThatTakesOverCountsAsTheSame)
{
    sandbox.script("echo", {.path = "/slow", .held = true});
    view->load({.url = QUrl(sandbox.url("echo", "/slow"))});
    // Makes sure that the first load is truly under way, with its answer withheld, when the second
    // replaces it.
    ASSERT_TRUE(sandbox.waitForRequests("echo", "/slow"));

    // The abandoned load must not report an end of its own, which would be taken here for that of
    // the second.
    EXPECT_EQ(load(sandbox.url("mirror", "/quick")), "finished");
    EXPECT_EQ(view->url().toString(), sandbox.url("mirror", "/quick"));
}

TEST_F(WebViewTest, ASilentServerFailsAtTheTimeOutAndARetryWorks)
{
    ManualTime time;
    sandbox.script("echo", {.path = "/slow", .held = true});
    view->load({.url = QUrl(sandbox.url("echo", "/slow")), .timeout = 10s});
    ASSERT_TRUE(sandbox.waitForRequests("echo", "/slow"));

    // Nine of the ten seconds bring no event beyond the start; the tenth reaches the limit exactly
    // and ends the load.
    time.advance(9s);
    EXPECT_THAT(events, ElementsAre("started"));
    time.advance(1s);
    EXPECT_EQ(outcome(), failed(TransportErrorCode::timedOut));

    EXPECT_EQ(load(sandbox.url("echo", "/quick")), "finished");
    // No timer left over from either load may report anything after the end.
    time.advance(1h);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WebViewTest, APageOpensNoWindowOrDialog)
{
    const QString elsewhere = sandbox.url("mirror", "/popup");
    ASSERT_EQ(load(serve("/page", "<a target=_blank href='" + elsewhere + "'>link</a>")), "finished");

    // The template literal turns the three answers into one string: false from confirm, null from
    // prompt and null from open.
    EXPECT_EQ(
        evaluate("alert(1); document.links[0].click(); `${confirm(1)} ${prompt(1)} ${open('" + elsewhere + "')}`"),
        "false null null");
    // A further full load gives a request from the popup or the link time to arrive before its
    // absence is checked.
    ASSERT_EQ(load(sandbox.url("echo", "/later")), "finished");
    EXPECT_THAT(sandbox.requests("mirror"), IsEmpty());
}

TEST_F(WebViewTest, MayBeDestroyedByItsOwnClosures)
{
    // The closure belongs to the view that it destroys, so after the reset it only returns a
    // constant.
    view->decidePolicy = [this](const NavigationAction&) {
        view.reset();
        return NavigationPolicy::allow;
    };
    view->load({.url = QUrl(sandbox.url("echo", "/never"))});
    ASSERT_TRUE(waitUntil([this] { return !view; }));

    view = std::make_unique<web::WebView>();
    // Both requests are still unanswered when the view goes, and their closures must then never
    // run. The reset comes last because the calls need the view.
    view->onFinished = [this] {
        view->evaluateJavaScript("'late'", [](const auto&) { ADD_FAILURE(); });
        view->allCookies([](const auto&) { ADD_FAILURE(); });
        view.reset();
    };
    view->load({.url = QUrl(sandbox.url("echo", "/page"))});
    ASSERT_TRUE(waitUntil([this] { return !view; }));
    // Gives late answers a chance to arrive and fail the test.
    runMainLoop();
    // The first view said allow, but was gone by then, so nothing was sent.
    EXPECT_THAT(sandbox.requests("echo", "/never"), IsEmpty());
}

} // namespace
} // namespace parvelo::test
