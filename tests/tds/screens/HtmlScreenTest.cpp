/*
 * Loads HTML challenge pages into the screen's web view and checks what gets out of them, both to
 * the transaction and to the network. Tests act by running scripts in the page, then read the
 * recorded actions, the sandbox's count of connections or the listeners that were reached. Page
 * and host run apart from each other, so each step waits for a text or a cover before the next
 * one.
 */
#include "tests/support/HostilePage.h"
#include "tests/support/LoopbackListeners.h"
#include "tests/support/Sandbox.h"
#include "tests/tds/screens/ScreensFixture.h"
#include "tests/tds/screens/WebPage.h"

#include <QElapsedTimer>

namespace parvelo::tds {

namespace {

using namespace std::chrono_literals;

class HtmlScreenTest : public ScreensFixture {
protected:
    void open(const QString& body)
    {
        // The marker stands ahead of the body, so it shows even when the body adds nothing
        // visible. The charset is given so that the Cyrillic text is read as UTF-8.
        ASSERT_EQ(present(html("<meta charset=utf-8><p>Готово</p>" + body)), "");
        ASSERT_TRUE(test::waitForPageText(host, "Готово"));
    }

    /// Runs a script that submits, and gives what the transaction is then told.
    QStringList submitBy(const QString& script)
    {
        test::evaluateInPage(host, script);
        // The cover tells that the submission has reached the host; only then does moving the
        // clock release it to the actions.
        EXPECT_TRUE(test::waitUntil([&] { return host.find("progressCover"); }));
        time.advance(1s);
        // Empties the list while handing it over, so that the next submission is compared without
        // the earlier ones.
        return std::exchange(actions->calls, {});
    }
};

TEST_F(HtmlScreenTest, FormDataIsPassedOnUndecoded)
{
    // The first form is encoded by the page itself: the space becomes +, the plus %2B and the
    // letter %D1%8F, and none of it is turned back. A link keeps its own %20 and even its
    // fragment. Upper case in the address makes no difference, but a POST is refused because its
    // data isn't in the address.
    const std::pair<QString, QString> cases[] = {
        {"<form action='HTTPS://EMV3DS/CHALLENGE'><input name=a value='1 2+я'><input name=B value=x><input type=submit>",
         "html:a=1+2%2B%D1%8F&B=x"},
        {"<a href='HTTPS://EMV3DS/CHALLENGE?a=1%202&B=x#end'>.</a>", "html:a=1%202&B=x#end"},
        {"<form action='https://emv3ds/challenge' method=post><input name=a value=1><input type=submit>",
         "error:Html form made incorrect call."},
    };
    for (const auto& [body, call] : cases) {
        open(body);
        EXPECT_EQ(submitBy("document.querySelector('a, [type=submit]').click()"), QStringList{call});
    }
}

TEST_F(HtmlScreenTest, ThePageReachesNothingOutsideItself)
{
    test::Sandbox sandbox;
    open(QString("<img src='%1'><script src='%1'></script><iframe src='%1'></iframe><link rel=stylesheet href='%2'>"
                 "<link rel=preconnect href='%1'><link rel=prefetch href='%1'>"
                 "<script>new WebSocket('%2'.replace('http', 'ws'))</script>"
                 "<iframe src='data:text/html,<script>parent.postMessage(1,\"*\")</script>'></iframe>"
                 "<script>var heard = 'nothing'; onmessage = () => heard = 'frame';"
                 "fetch('%1').catch(() => document.body.append('Отказано'))</script>"
                 "<a href='%1'>.</a><a href='data:text/html,other'>.</a><a href='file:///etc/passwd'>.</a>")
             .arg(sandbox.url("echo", "/leak"), sandbox.url("plain", "/leak")));
    ASSERT_TRUE(test::waitForPageText(host, "Отказано"));
    for (int link = 0; link < 3; ++link) {
        test::evaluateInPage(host, QString("document.links[%1].click()").arg(link));
    }

    // Does two checks in one: the page is still there after the three links, since its script can
    // submit, and "nothing" means that the embedded data: frame never got to post its message.
    EXPECT_EQ(submitBy("location = 'https://emv3ds/challenge?' + heard"), QStringList{"html:nothing"});
    EXPECT_EQ(sandbox.traffic("echo").connections, 0);
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
}

TEST_F(HtmlScreenTest, ThePageReachesNoPortByAnyWay)
{
    test::LoopbackListeners listeners(test::waysOut(), test::leakedText);
    open(test::hostilePage(listeners));

    QElapsedTimer waited;
    // Waits six seconds of real time, not of the manual clock, so that slow attempts to connect
    // are counted too.
    waited.start();
    (void)test::waitUntil([&] { return waited.hasExpired(6000); });
    const QStringList reached = listeners.reached();
    const QString tried = test::evaluateInPage(host, "document.title");
    // Without this the test could pass because the page had tried nothing.
    EXPECT_TRUE(tried.contains("openedFramePeer")) << tried.toStdString();
    // Compares for equality, so a way that newly opens fails the test, and so does one expected to
    // be open that isn't.
    EXPECT_EQ(test::waysThatReached(reached), test::waysLeftOpen(web::Reach::offline))
        << reached.join("; ").toStdString() << "\n"
        << tried.toStdString();
}

TEST_F(HtmlScreenTest, OnlyTheCurrentResponsesRefreshPageIsShownOnComingBack)
{
    CRes first = html("First");
    first.acsHTMLRefresh = encodeBase64Url("Refreshed");
    ASSERT_EQ(present(first), "");
    ASSERT_TRUE(test::waitForPageText(host, "First"));
    const auto cover = std::make_shared<ui::ViewController>();
    cover->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    // Covers the page and uncovers it inside the app before the app is left, so the refresh page
    // must still come after both.
    host.present(cover);
    cover->dismiss(false);
    settle();
    leaveAndReturn();
    ASSERT_TRUE(test::waitForPageText(host, "Refreshed"));

    // The second response has no refresh page. Coming back must leave it as it is and not bring up
    // the one from the first response.
    ASSERT_EQ(showNext(html("Second")), "");
    leaveAndReturn();
    EXPECT_TRUE(test::waitForPageText(host, "Second"));
}

} // namespace

} // namespace parvelo::tds
