/*
 * Shows a web view in a real window and checks what the customer sees and can do: pages, keyboard
 * focus, links of custom schemes and PDF documents. Pages and documents come from the sandbox's
 * echo service, and a banner of a known colour tells by a single pixel whether content has been
 * drawn or has moved. PDFs are read in child processes, which the tests count through /proc to see
 * that one is at work or has gone.
 */
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/web/pdf/PdfLimits.h"
#include "tests/platform/web/WebViewFixture.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Pdfs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// The processes that this one started to read documents, which still run.
int runningReaders()
{
    int count = 0;
    const QString parent = QString::number(QCoreApplication::applicationPid());
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // A process may end between the listing and this point, and its file then fails to open.
        QFile stat("/proc/" + process + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name stands in brackets, and the parent's id is the second field after it.
        const QString line = QString::fromLatin1(stat.readAll());
        // The name may itself hold spaces or brackets, so the split starts after the last bracket
        // and the space behind it: "812 (name) S 640 1" gives "S", "640", "1".
        const QStringList after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // The kernel keeps only the first 15 characters of a process name here.
        const bool isReader = line.contains(QString("(") + QString(web::pdf::rendererFileName).left(15) + ")");
        // A process in state Z has ended and only waits to be collected, so it does not count as
        // running.
        count += isReader && after.value(1) == parent && after.value(0) != "Z" ? 1 : 0;
    }
    return count;
}

/// The longest gap between the turns of the main loop while it runs for that long.
std::chrono::milliseconds longestGapWithin(std::chrono::milliseconds span)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    // Ticks come 10 ms apart on an idle loop; anything that blocks the loop delays the next tick
    // and shows as a longer gap.
    ticks.callOnTimeout([&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(10ms);
    static_cast<void>(waitUntil([&] { return clock.elapsed() >= span.count(); }, span * 2));
    return std::chrono::milliseconds(longest);
}

const QColor bannerColor = contractBannerColor;

class WebViewScreenTest : public WebViewFixture {
protected:
    WebViewScreenTest()
    {
        view->setParent(window.widget());
        view->setGeometry(window.widget()->rect());
        view->show();
    }

    // The window is a member of this class and goes before the fixture's view. Its widget is the
    // view's parent and would delete the view, which the fixture's pointer would then delete
    // again.
    ~WebViewScreenTest() override { view.reset(); }

    bool showsBannerAt(QPoint point) const
    {
        return window.widget()->grab().toImage().pixelColor(point) == bannerColor;
    }

    QString servePdf(const QByteArray& bytes)
    {
        // The answer is scripted to last for always, so the previous document has to be cleared
        // before another takes the same path.
        sandbox.clearScripts("echo");
        sandbox.script("echo", {.path = "/contract",
                                .status = 200,
                                .headers = {{"Content-Type", "application/pdf"}},
                                .body = bytes,
                                .times = SandboxScript::always});
        return sandbox.url("echo", "/redirect?to=/contract");
    }

    HostWindow window;
};

TEST_F(WebViewScreenTest, ShowsAPageThatTakesTheCustomersInput)
{
    const QString page = "<body style='margin: 0'><div style='height: 100px; background: " + bannerColor.name()
                         + "'></div><input style='width: 300px; height: 60px'>";
    ASSERT_EQ(load(serve("/page", page)), "finished");
    // A finished load does not mean that the page has been painted, so the click waits for the
    // banner.
    ASSERT_TRUE(waitUntil([this] { return showsBannerAt({380, 50}); }));

    // The banner takes up the first 100 pixels, so this lands in the input below it.
    window.clickAt({100, 130});
    ASSERT_TRUE(waitUntil([this] { return evaluate("document.activeElement.tagName") == "INPUT"; }));
    window.type("1234");
    EXPECT_TRUE(waitUntil([this] { return evaluate("document.querySelector('input').value") == "1234"; }));
    window.saveScreen("web-page");
}

/// The web view in a sheet, as the flow shows it.
class WebViewSheetTest : public WebViewScreenTest {
protected:
    WebViewSheetTest()
    {
        view->setParent(screen->view());
        // QWidget::setParent hides the widget, so it has to be shown again.
        view->show();
        screen->navigationItem().setRightBarButtonItem(ui::BarButtonItem::close([] {}));
        window.presentInNavigation(screen);
    }

    QString codePage() { return serve("/code", "<input autofocus maxlength=1>"); }

    const std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
};

TEST_F(WebViewSheetTest, APageIsUsedAndLeftByKeyboardAlone)
{
    ASSERT_EQ(load(codePage()), "finished");
    // The engine drops keys during a page's first moments.
    ASSERT_TRUE(waitUntil([this] {
        // Typed anew at each try; maxlength=1 keeps the value at "7" however many of the keys get
        // through.
        window.type("7");
        return evaluate("document.querySelector('input').value") == "7";
    }));

    window.press(Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([this] { return window.find("navigationRight")->hasFocus(); }));

    window.press(Qt::Key_Tab);
    // The focus lies on a widget inside the view, not on the view itself. Escape is thus pressed
    // from within the page.
    ASSERT_TRUE(view->isAncestorOf(window.widget()->focusWidget()));
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return !screen->presentingViewController(); }));
}

TEST_F(WebViewSheetTest, APageTakesTheFocusNeitherWhileHiddenNorFromAControl)
{
    view->hide();
    // The page has an autofocus input, so a view that gave way to it would move the focus from
    // here.
    const QWidget* resting = window.widget()->focusWidget();
    ASSERT_EQ(load(codePage()), "finished");
    EXPECT_EQ(window.widget()->focusWidget(), resting);

    view->show();
    window.press(Qt::Key_Tab);
    ASSERT_EQ(load(codePage()), "finished");
    EXPECT_TRUE(window.find("navigationRight")->hasFocus());
}

TEST_F(WebViewScreenTest, HandsNoCustomSchemeToTheDesktop)
{
    // Any object with a signal that takes a URL can stand in for the desktop.
    QTextBrowser desktop;
    const QSignalSpy opened(&desktop, &QTextBrowser::anchorClicked);
    QDesktopServices::setUrlHandler("bankapp", &desktop, "anchorClicked");
    // The handler is global to the process and points at the local browser. Declared after it, the
    // guard runs first and removes the handler while the browser still exists.
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("bankapp"); });

    // Three ways to the scheme: a link that asks for a new window, a plain link, and a frame that
    // needs no click.
    const QString page = "<style>a { display: block; height: 100px; background: " + bannerColor.name()
                         + " }</style>"
                           "<a target=_blank href='bankapp://window'></a><a href='bankapp://link'></a>"
                           "<iframe src='bankapp://frame'></iframe>";
    ASSERT_EQ(load(serve("/page", page)), "finished");
    ASSERT_TRUE(waitUntil([this] { return showsBannerAt({100, 50}); }));

    window.clickAt({100, 50});
    window.clickAt({100, 150});
    // The refused scheme ends the load as stopped, not as failed.
    EXPECT_EQ(outcome(), "stopped");
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(WebViewScreenTest, ShowsAPdfThatScrollsAndZooms)
{
    ASSERT_EQ(load(servePdf(contractPdf())), "finished");
    window.saveScreen("web-pdf");
    EXPECT_TRUE(showsBannerAt({195, 60}));
    // This point lies below the banner at first; the double click enlarges the page until the
    // banner covers it.
    EXPECT_FALSE(showsBannerAt({195, 180}));

    QTest::mouseDClick(window.widget()->windowHandle(), Qt::LeftButton, {}, {195, 20});
    window.saveScreen("web-pdf-zoomed");
    EXPECT_TRUE(showsBannerAt({195, 180}));

    window.scroll({195, 400}, 300);
    finishAnimations();
    EXPECT_FALSE(showsBannerAt({195, 60}));
}

TEST_F(WebViewScreenTest, APdfThatCannotBeReadOrIsPastItsLimitsFailsTheLoad)
{
    // Past the limit by the length of the contract, which leads the padding.
    const QByteArray tooLong = contractPdf() + QByteArray(web::pdf::greatestDocumentBytes, ' ');
    for (const QByteArray& document : {QByteArray("%PDF-1.4 cut short"), pdfOfPages(50'000), tooLong})
        EXPECT_EQ(load(servePdf(document)), failed(TransportErrorCode::cannotDecodeContentData));
    // The greatest page count is itself still allowed.
    EXPECT_EQ(load(servePdf(pdfOfPages(web::pdf::greatestPageCount))), "finished");
    // The document on show keeps its reader; those of the failed loads must have gone.
    EXPECT_TRUE(waitUntil([] { return runningReaders() == 1; }));
}

TEST_F(WebViewScreenTest, APdfThatTakesMinutesToDrawFailsAtTheDeadlineWhileTheMainThreadGoesOn)
{
    // The deadline follows this clock, which the test moves, while the gap below is measured in
    // real time.
    ManualTime time;
    view->load({.url = QUrl(servePdf(pdfOfSegments(3'000'000))), .timeout = 5s});
    ASSERT_TRUE(waitUntil([] { return runningReaders() == 1; }));

    // Measured once the reader is running, so that its drawing falls within the span.
    EXPECT_LT(longestGapWithin(2s), 500ms);
    EXPECT_EQ(events, QStringList{"started"});
    time.advance(5s);
    EXPECT_EQ(outcome(), failed(TransportErrorCode::timedOut));
    EXPECT_TRUE(waitUntil([] { return runningReaders() == 0; }));

    // A reader stopped at the deadline must not keep the next document from being shown.
    EXPECT_EQ(load(servePdf(contractPdf())), "finished");
    EXPECT_TRUE(waitUntil([this] { return showsBannerAt({195, 60}); }));
}

} // namespace
} // namespace parvelo::test
