#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/screens/ViewController.h"
#include "tests/platform/web/WebViewFixture.h"
#include "tests/support/HostWindow.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace parvelo::test {
namespace {

const QColor bannerColor(0x12, 0x7A, 0x5B);

/// Two A4 sheets, each with a banner over the top fifth.
QByteArray makeContract()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.setFont(QFont("Inter", 24));
    const auto drawSheet = [&](const QString& title) {
        const QRect sheet = painter.viewport();
        painter.fillRect(0, 0, sheet.width(), sheet.height() / 5, bannerColor);
        painter.drawText(sheet, Qt::AlignCenter, title);
    };
    drawSheet("Договор оплаты частями");
    writer.newPage();
    drawSheet("Приложение");
    painter.end();
    return buffer.data();
}

class WebViewScreenTest : public WebViewFixture {
protected:
    WebViewScreenTest()
    {
        view->setParent(window.widget());
        view->setGeometry(window.widget()->rect());
        view->show();
    }

    ~WebViewScreenTest() override { view.reset(); }

    bool showsBannerAt(QPoint point) const
    {
        return window.widget()->grab().toImage().pixelColor(point) == bannerColor;
    }

    QString servePdf(const QByteArray& bytes)
    {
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
    ASSERT_TRUE(waitUntil([this] { return showsBannerAt({380, 50}); }));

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
        window.type("7");
        return evaluate("document.querySelector('input').value") == "7";
    }));

    window.press(Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([this] { return window.find("navigationRight")->hasFocus(); }));

    window.press(Qt::Key_Tab);
    ASSERT_TRUE(view->isAncestorOf(window.widget()->focusWidget()));
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return !screen->presentingViewController(); }));
}

TEST_F(WebViewSheetTest, APageTakesTheFocusNeitherWhileHiddenNorFromAControl)
{
    view->hide();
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
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("bankapp"); });

    const QString page = "<style>a { display: block; height: 100px; background: " + bannerColor.name()
                         + " }</style>"
                           "<a target=_blank href='bankapp://window'></a><a href='bankapp://link'></a>"
                           "<iframe src='bankapp://frame'></iframe>";
    ASSERT_EQ(load(serve("/page", page)), "finished");
    ASSERT_TRUE(waitUntil([this] { return showsBannerAt({100, 50}); }));

    window.clickAt({100, 50});
    window.clickAt({100, 150});
    EXPECT_EQ(outcome(), "stopped");
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(WebViewScreenTest, ShowsAPdfThatScrollsAndZooms)
{
    ASSERT_EQ(load(servePdf(makeContract())), "finished");
    window.saveScreen("web-pdf");
    EXPECT_TRUE(showsBannerAt({195, 60}));
    EXPECT_FALSE(showsBannerAt({195, 180}));

    QTest::mouseDClick(window.widget()->windowHandle(), Qt::LeftButton, {}, {195, 20});
    window.saveScreen("web-pdf-zoomed");
    EXPECT_TRUE(showsBannerAt({195, 180}));

    window.scroll({195, 400}, 300);
    finishAnimations();
    EXPECT_FALSE(showsBannerAt({195, 60}));
}

TEST_F(WebViewScreenTest, ABrokenPdfFailsTheLoad)
{
    EXPECT_EQ(load(servePdf("%PDF-1.4 cut short")), failed(TransportErrorCode::cannotDecodeContentData));
}

} // namespace
} // namespace parvelo::test
