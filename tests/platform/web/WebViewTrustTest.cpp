/*
 * Checks how the answers to server trust challenges steer a load: refusal, delay, default handling
 * and a credential. Some tests hold the mirror's challenge open, look at what the view reports
 * meanwhile, and then answer it; the others present a certificate and let the handling decide.
 * Byte counts on the server side show whether anything was sent to a host that had not passed.
 */
#include "tests/platform/web/WebViewFixture.h"

#include <limits>
#include <thread>

namespace parvelo::test {
namespace {

using net::ChallengeDisposition;
using testing::ElementsAre;

class WebViewTrustTest : public WebViewFixture {
protected:
    /// Gives every host default handling, except that the mirror's challenge stays open.
    void holdMirrorChallenge()
    {
        // Notes the hosts in the order they are challenged, so a test can also tell that none was
        // challenged twice.
        view->onChallenge = [this](const net::AuthChallenge& challenge, net::ChallengeCompletion completion) {
            challengedHosts << challenge.host;
            if (challenge.host == sandbox.host("mirror"))
                heldChallenge = std::move(completion);
            else
                completion(ChallengeDisposition::performDefaultHandling, std::nullopt);
        };
    }

    // The assertion leaves only this helper when no challenge comes; the test itself runs on. The
    // completion stays stored after its use, so a second call would answer the old challenge
    // without waiting for a new one.
    void answerHeldChallenge(ChallengeDisposition disposition)
    {
        ASSERT_TRUE(waitUntil([this] { return bool(heldChallenge); }));
        // Answers from a thread other than the main one, and joins it so that the call is over
        // when this returns.
        std::thread(heldChallenge, disposition, std::nullopt).join();
    }

    QStringList challengedHosts;
    net::ChallengeCompletion heldChallenge;
};

TEST_F(WebViewTrustTest, ARefusedHostReceivesNoRequest)
{
    holdMirrorChallenge();
    view->load({.url = QUrl(sandbox.url("mirror", "/acs")), .method = "POST", .body = "PaReq=secret"});
    answerHeldChallenge(ChallengeDisposition::cancelAuthenticationChallenge);

    EXPECT_EQ(outcome(), failed(TransportErrorCode::cancelled));
    // Not a byte of the POST may leave while the challenge is open or after its refusal.
    EXPECT_EQ(sandbox.traffic("mirror").receivedBytes, 0);
}

TEST_F(WebViewTrustTest, APageFromAnotherHostIsNotFinishedBeforeThatHostHasPassed)
{
    holdMirrorChallenge();
    view->load({.url = QUrl(sandbox.url("echo", "/redirect?to=" + sandbox.url("mirror", "/result")))});
    ASSERT_TRUE(sandbox.waitForRequests("mirror", "/result"));
    // The document is complete as far as the engine is concerned: "/result" and "complete" joined
    // into one string.
    ASSERT_TRUE(waitUntil([this] { return evaluate("location.pathname + document.readyState") == "/resultcomplete"; }));
    // Gives a finish reported too early time to show up in the events.
    evaluate("'one more round trip'");
    EXPECT_THAT(events, ElementsAre("started"));

    answerHeldChallenge(ChallengeDisposition::performDefaultHandling);
    EXPECT_EQ(outcome(), "finished");

    EXPECT_EQ(load(sandbox.url("mirror", "/next")), "finished");
    // The second page of the mirror brought no new challenge.
    EXPECT_THAT(challengedHosts, ElementsAre(sandbox.host("echo"), sandbox.host("mirror")));
}

TEST_F(WebViewTrustTest, RefusingAHostThatThePageReachesStopsThePage)
{
    holdMirrorChallenge();
    // An image that cannot be reached does not keep the page from finishing, unlike a refused host
    // below.
    const QString unreachable = "<img src='https://closed.localhost:9/pixel'>";
    ASSERT_EQ(load(serve("/page", unreachable + "<img src='" + sandbox.url("mirror", "/pixel") + "'>")), "finished");

    answerHeldChallenge(ChallengeDisposition::cancelAuthenticationChallenge);
    ASSERT_TRUE(waitUntil([this] { return !events.isEmpty(); }));
    // The failure arrives after the load has already finished.
    EXPECT_THAT(events, ElementsAre(failed(TransportErrorCode::cancelled)));
    // A string would normally come back, so nullopt means that the page no longer runs scripts.
    EXPECT_EQ(evaluate("'still running'"), std::nullopt);
}

TEST_F(WebViewTrustTest, BadCertificatesFailDefaultHandling)
{
    using enum ServerCertificate;
    for (const ServerCertificate certificate : {wrongHost, expired, unknownRoot}) {
        sandbox.presentCertificate("echo", certificate);
        // Compares only the beginning of the code, as the three certificates need not fail with
        // the same one.
        EXPECT_TRUE(load(sandbox.url("echo", "/page")).startsWith("failed -120"));
    }
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);
}

TEST_F(WebViewTrustTest, AChainThatTheEngineRejectsNeedsACredential)
{
    sandbox.presentCertificate("echo", ServerCertificate::privateRoot);
    const auto anchors =
        crypto::TrustAnchors::only(crypto::Certificate::allFromPem(sandbox.rootPem(SandboxRoot::private_)));
    // Enough for the first challenge only: the count goes from 1 to 0, and the next one gets
    // default handling. The load then fails with nothing sent, so a single credential does not
    // carry it through.
    int credentialsLeft = 1;
    view->onChallenge = [&](const net::AuthChallenge& challenge, const net::ChallengeCompletion& completion) {
        EXPECT_TRUE(challenge.serverTrust->evaluate(anchors));
        if (credentialsLeft-- > 0)
            completion(ChallengeDisposition::useCredential, net::Credential{*challenge.serverTrust});
        else
            completion(ChallengeDisposition::performDefaultHandling, std::nullopt);
    };
    EXPECT_TRUE(load(sandbox.url("echo", "/page")).startsWith("failed -120"));
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);

    // Every challenge now gets a credential, however many the load brings.
    credentialsLeft = std::numeric_limits<int>::max();
    EXPECT_EQ(load(sandbox.url("echo", "/page")), "finished");
}

} // namespace
} // namespace parvelo::test
