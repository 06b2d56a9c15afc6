#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/web/WebView.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/SampleOrder.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using namespace std::chrono_literals;

/// Whether the reader also hears every key before the application does, as one with keyboard commands of its own.
enum class Keys { left, heardFirst };

void PrintTo(Keys keys, std::ostream* out)
{
    *out << (keys == Keys::left ? "EventsOnly" : "EventsAndKeys");
}

/// A purchase during which a screen reader in another process follows the application's events from the start, and
/// asks each object that an event names for its text, caret and description, as a reader does before it speaks.
class ListeningReaderTest : public ReaderFixture, public testing::WithParamInterface<Keys> {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        // The application's bridge hears of the listeners that a reader registers after it has joined the bus, as of
        // a reader that starts while the application runs; the bus itself starts with the first program that asks.
        ASSERT_TRUE(waitUntil([this] { return runReader().first; })) << runReader().second.toStdString();
        QStringList arguments{PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests"};
        if (GetParam() == Keys::heardFirst)
            arguments.append("--keys");
        m_reader.start("/usr/bin/python3", arguments);
        ASSERT_TRUE(waitUntil([this] { return m_reader.canReadLine() || m_reader.state() == QProcess::NotRunning; }));
        ASSERT_EQ(m_reader.readLine(), "listening\n") << m_reader.readAllStandardError().toStdString();
        awaitTextEventsReachingTheReader();
    }

    /// The application's bridge learns of a reader's listeners from the bus a moment after the reader has registered
    /// them, and tells it of text changes only from then on: a field of the test's own changes until the reader hears
    /// it, before the customer types.
    void awaitTextEventsReachingTheReader()
    {
        QLineEdit probe(host.widget());
        probe.setAccessibleName("probe");
        probe.show();
        const QRegularExpression line("^object:text-changed:insert .*«probe»", QRegularExpression::MultilineOption);
        const bool heard = waitUntil([&] {
            probe.setText(probe.text() + 'x');
            // A change the reader has not heard within a moment is followed by another.
            std::ignore = waitUntil([&] { return m_reader.canReadLine(); }, 200ms);
            m_heard += QString::fromUtf8(m_reader.readAllStandardOutput());
            return line.match(m_heard).hasMatch();
        });
        ASSERT_TRUE(heard) << "the reader hears no text change of the application:\n" << m_heard.toStdString();
        m_heard.clear();
    }

    void TearDown() override
    {
        m_reader.kill();
        m_reader.waitForFinished();
        ReaderFixture::TearDown();
    }

    /// Waits until the reader, which follows the events at its own pace, has heard a text field of that name hold the
    /// text as its insert and delete events build it up, each digit in its place and no mask among them.
    void expectReaderHears(const QString& field, const QString& text)
    {
        expectReaderLine("heard «" + literally(text) + "»: \\[[a-z ]+\\] «" + literally(field) + "»", field, text);
    }

    /// As `expectReaderHears`, for a field of a web page, whose engine tells of the caret but not of each insert: the
    /// reader asks it for its text as the caret moves.
    void expectReaderReads(const QString& field, const QString& text)
    {
        expectReaderLine("^object:text-caret-moved \\d+ \\d+: \\[[a-z ]+\\] «" + literally(field) + "»[^=\n]*= «"
                             + literally(text) + "»",
                         field, text);
    }

    /// What the reader has heard take the focus so far, one line for each.
    [[nodiscard]] QStringList focusesHeard()
    {
        std::ignore = waitUntil([&] { return m_reader.canReadLine(); }, 500ms);
        m_heard += QString::fromUtf8(m_reader.readAllStandardOutput());
        return m_heard.split('\n').filter(QRegularExpression("^object:state-changed:focused 1 "));
    }

    /// Forgets what the reader has heard so far, once it has caught up: it follows the events at its own pace, and asks
    /// an object for its name only as it comes to its event, by when a screen that has gone names nothing. A probe of
    /// the test's own takes the focus until the reader hears it, and leaves it to nothing.
    void forgetHeard()
    {
        host.widget()->activateWindow();
        ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
        auto probe = std::make_unique<QPushButton>("probe", host.widget());
        probe->show();
        probe->setFocus();
        const QRegularExpression onProbe(".*\\] «probe»");
        ASSERT_TRUE(waitUntil([&] { return focusesHeard().indexOf(onProbe) >= 0; })) << m_heard.toStdString();
        probe.reset();
        m_heard.clear();
    }

    /// Waits until the reader has heard a control of that name take the focus last, and then that nothing it heard take
    /// the focus was nameless, as a screen's container or a page's widget would be. What it heard, one line for each.
    QStringList expectFocusLastOn(const QString& name)
    {
        const QRegularExpression onControl(".*\\] «" + literally(name) + "».*");
        QStringList heard;
        EXPECT_TRUE(waitUntil([&] {
            heard = focusesHeard();
            return !heard.empty() && onControl.match(heard.back()).hasMatch();
        })) << heard.join('\n').toStdString();
        const QRegularExpression nameless(": \\[[a-z ]+\\]$");
        for (const QString& line : heard)
            EXPECT_FALSE(nameless.match(line).hasMatch()) << line.toStdString() << " in\n"
                                                          << heard.join('\n').toStdString();
        return heard;
    }

private:
    void expectReaderLine(const QString& pattern, const QString& field, const QString& text)
    {
        const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
        const bool heard = waitUntil([&] {
            m_heard += QString::fromUtf8(m_reader.readAllStandardOutput());
            return line.match(m_heard).hasMatch();
        });
        EXPECT_TRUE(heard) << "the reader did not hear «" << field.toStdString() << "» hold «" << text.toStdString()
                           << "»; of that field it heard:\n"
                           << m_heard.split('\n').filter("«" + field + "»").join('\n').toStdString();
    }

    QProcess m_reader;
    QString m_heard;
};

TEST_P(ListeningReaderTest, ACardTypedAsTheReaderListensIsHeardAndPaid)
{
    reachPaymentStep();
    customer.enterCard(cards::approved);
    expectReaderHears(L10n::cardNumberHint(), "2200 0000 0000 0004");
    customer.submitCard();

    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

TEST_P(ListeningReaderTest, APhoneAndSmsCodeTypedAsTheReaderListensSignIn)
{
    startPurchase();
    customer.acceptSchedule();
    customer.enterPhone(phones::newCustomer);
    expectReaderHears(L10n::authPhoneFieldTitle(), "+7 (900) 000-00-01");
    customer.submitPhone();
    customer.enterSmsCode();
    expectReaderReads("Код из СМС", "1111");
    customer.confirmCode();

    customer.waitForText(L10n::customerDataTitle());
}

// As the schedule opens at the purchase's start, and as the saved-card sheet over it opens and closes, the reader hears
// the focus go from one control to the next, never to a screen's container, which it names as nothing, nor to the
// sign-out button.
TEST_P(ListeningReaderTest, TheFocusGoesFromControlToControlAsSheetsComeAndGo)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    signIn(phones::scored);
    startPurchase();
    const auto waitForScheduleAtRest = [this] {
        customer.waitFor("the schedule at rest", [this] {
            finishAnimations();
            return customer.canAcceptSchedule();
        });
        finishAnimations();
    };
    waitForScheduleAtRest();
    ASSERT_EQ(QApplication::focusWidget(), host.find("schedulePay"));
    host.press(Qt::Key_Return);
    customer.waitForPaymentStep();
    ASSERT_NE(host.find("paymentMethodsPopover"), nullptr);
    finishAnimations();
    // At rest, the sheet's own button has the focus, and the reader hears it take it.
    const auto* sheetPay = host.find<ui::Control>("payWithSavedCardButton");
    ASSERT_EQ(QApplication::focusWidget(), sheetPay);
    const QRegularExpression onSheetPay(".*\\] «" + literally(sheetPay->accessibleName()) + "»");
    QStringList heard;
    ASSERT_TRUE(waitUntil([&] {
        heard = focusesHeard();
        return heard.indexOf(onSheetPay) >= 0;
    })) << heard.join('\n').toStdString();
    host.press(Qt::Key_Escape);
    waitForScheduleAtRest();

    // As the sheet goes, the focus goes back to the schedule's pay button, and the reader hears nothing take it
    // between.
    const QString pay = host.find<ui::Control>("schedulePay")->accessibleName();
    const QRegularExpression onPay(".*\\] «" + literally(pay) + "»");
    ASSERT_TRUE(waitUntil([&] {
        heard = focusesHeard();
        return heard.filter(onPay).size() >= 2 && heard.lastIndexOf(onPay) > heard.indexOf(onSheetPay);
    })) << heard.join('\n').toStdString();
    const QString signOut = L10n::logout(QString("Анна"));
    for (const QString& line : expectFocusLastOn(pay))
        EXPECT_FALSE(line.contains(signOut)) << line.toStdString();
}

// A web page shown in a sheet over a window where nothing has the focus takes the keys that the desktop's keyboard
// types, once it has loaded, and the reader hears the focus go nowhere nameless meanwhile.
TEST_P(ListeningReaderTest, AWebPageShownWhereNothingHadTheFocusTakesTheKeyboardsKeys)
{
    sandbox.script("echo", {.path = "/code",
                            .status = 200,
                            .headers = {{"Content-Type", "text/html; charset=utf-8"}},
                            .body = "<title>Код из письма</title><input autofocus maxlength=1 aria-label='Код'>"});
    const auto screen = std::make_shared<ui::ViewController>();
    auto* page = new web::WebView;
    (new QVBoxLayout(screen->view()))->addWidget(page);
    bool hasLoaded = false;
    page->onFinished = [&] { hasLoaded = true; };
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    host.presentInNavigation(screen);
    page->load({.url = QUrl(sandbox.url("echo", "/code"))});
    ASSERT_TRUE(waitUntil([&] { return hasLoaded; }));
    // The X server gives the window's activation to the page's surface and, with no window manager to hand it back,
    // leaves it with nobody.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
    finishAnimations();
    const auto typed = [page] {
        std::optional<std::optional<QString>> value;
        page->evaluateJavaScript("document.querySelector('input').value",
                                 [&](std::optional<QString> text) { value.emplace(std::move(text)); });
        std::ignore = waitUntil([&] { return value.has_value(); });
        return value.value_or(std::nullopt).value_or(QString());
    };
    // The engine drops keys during a page's first moments.
    EXPECT_TRUE(waitUntil([&] {
        std::ignore = QProcess::execute("xdotool", {"type", "7"});
        return typed() == "7";
    })) << typed().toStdString();
    expectFocusLastOn("Код");
}

// A start that finds the order's payment left on the bank's page looks at it as the schedule opens, the pay button
// spinning meanwhile in a window where nothing has the focus: the reader hears nothing take the focus until pay does,
// once the acquirer has said that the payment took nothing.
TEST_P(ListeningReaderTest, TheLookAtAnEarlierPaymentGivesTheFocusToNothingNamelessAndThenToPay)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.returnToShop(L10n::withTheBankTitle());
    ASSERT_EQ(waitForResult(), pending);
    // The challenge that nobody completes ends as declined.
    sandbox.call("acquiring", "pass_time", {{"seconds", 600}});
    forgetHeard();

    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    // With no window manager, nothing gives the window back the activation that the bank's page has taken.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; }));
    customer.waitFor("the schedule at rest", [this] {
        finishAnimations();
        return customer.canAcceptSchedule();
    });
    finishAnimations();
    ASSERT_EQ(QApplication::focusWidget(), host.find("schedulePay"));
    expectFocusLastOn(host.find<ui::Control>("schedulePay")->accessibleName());
}

INSTANTIATE_TEST_SUITE_P(Readers, ListeningReaderTest, testing::Values(Keys::left, Keys::heardFirst));

} // namespace
} // namespace parvelo::test
