#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/store/Directories.h"
#include "platform/ui/controls/Label.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/HostProcess.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ReaderView.h"
#include "tests/support/flow/QuietNetwork.h"
#include "tests/support/records/AwaitRecords.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QImage>
#include <QJsonObject>

#include <algorithm>

#include <optional>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;

QString lastPaymentOf(Sandbox& sandbox)
{
    const QStringList ids = sandbox.state("acquiring")["payments"].toObject().keys();
    return ids.isEmpty() ? QString() : ids.last();
}

QString paymentStatus(Sandbox& sandbox, const QString& id)
{
    return sandbox.state("acquiring")["payments"].toObject()[id].toObject()["status"].toString();
}

class WithTheBankTest : public FaultFixture {
protected:
    /// Passes that long on the SDK's clock and the acquirer's alike.
    void pass(std::chrono::seconds span)
    {
        time.advance(span);
        sandbox.call("acquiring", "pass_time", {{"seconds", static_cast<double>(span.count())}});
    }

    /// The host has heard `pending`, and the console names the payment that it is to wait for, once.
    static void expectThePaymentNamed(const ConsoleMessages& console, const QString& payment)
    {
        const QStringList lines = console.linesWith("is left pending");
        ASSERT_EQ(lines.size(), 1) << console.lines().join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains("the payment " + payment + " is left pending")) << lines[0].toStdString();
    }
};

// The acquirer opens the challenge, and the answer that carries its page is lost: the customer never sees the page,
// but the issuer's result may still come. Neither in the purchase nor at a later start does a new payment open until
// the acquirer says the payment is final, and the host is told `pending`.
TEST_F(WithTheBankTest, AChallengeWhoseOpeningAnswerWasLostStaysWithTheBank)
{
    const ConsoleMessages console;
    prepare(routes::challenge);
    sandbox.setSwitch("acquiring", "notification", "late");
    sandbox.script("acquiring", {.method = "POST", .path = "/FinishAuthorize", .drop = Drop::afterHandling});
    startPurchase();
    buyer.goOnUntil([this] { return !sandbox.requests("acquiring", "/FinishAuthorize").empty(); });
    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress && screenOf(host) != Screen::waiting; });
    const QString payment = lastPaymentOf(sandbox);
    EXPECT_EQ(paymentStatus(sandbox, payment), "3DS_CHECKING");
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen("faults-challenge-opening-lost");
    // Said as at a later start of the same order, not as a payment whose result comes by SMS.
    EXPECT_EQ(screenOf(host), Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(soundResult(), pending);
    EXPECT_THAT(console.linesWith("the purchase ended with failure"), ::testing::IsEmpty());
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    pass(50s);
    sandbox.call("acquiring", "settle", {{"payment_id", payment}, {"status", "CONFIRMED"}});
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectOneChargeOnceTheBackendHears();
}

// A later start that finds the order's payment with the bank ends `pending`, so the host is told on the console which
// payment to wait for, as the purchase that lost sight of the page told it.
TEST_F(WithTheBankTest, ARestartThatFindsThePaymentWithTheBankNamesItOnTheConsole)
{
    prepare(routes::challenge);
    sandbox.script("acquiring", {.method = "POST", .path = "/FinishAuthorize", .drop = Drop::afterHandling});
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(soundResult(), pending);
    const QString payment = lastPaymentOf(sandbox);
    ASSERT_EQ(paymentStatus(sandbox, payment), "3DS_CHECKING");

    const ConsoleMessages console;
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(console.linesWith("the payment " + payment + " is left pending").size(), 1U)
        << console.lines().join('\n').toStdString();
}

/// When the issuer's result comes after the other process was killed on the bank's page.
struct KilledThenResult {
    std::string name;
    std::chrono::seconds after;
    /// The host's window goes while the restart shows that the payment is with the bank.
    bool destroysTheWindow;
};

class KilledOnThePageThenTest : public WithTheBankTest, public ::testing::WithParamInterface<KilledThenResult> {
protected:
    void SetUp() override
    {
        prepare(routes::savedCard);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        sandbox.setSwitch("acquiring", "notification", "late");
    }
};

// A real second process is killed on the bank's page. The restart finds the payment with the bank; whatever the host
// does meanwhile, its end is `pending`, and the order is paid once, by the first payment, when the result comes.
TEST_P(KilledOnThePageThenTest, TheRestartIsPendingAndTheOrderIsChargedOnce)
{
    const KilledThenResult& killed = GetParam();
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString();
    payer->kill();
    ASSERT_TRUE(waitForQuietNetwork());
    const QString payment = lastPaymentOf(sandbox);

    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    host.saveScreen(QString::fromStdString("faults-killed-on-the-page-restart-" + killed.name));
    if (killed.destroysTheWindow) {
        host.destroy();
        EXPECT_EQ(waitForResult(), pending);
        host.reopen();
    } else {
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
    }

    pass(killed.after);
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    sandbox.call("acquiring", "settle", {{"payment_id", payment}, {"status", "CONFIRMED"}});
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    expectOneChargeOnceTheBackendHears();
}

// The acquirer opens the challenge as it takes FinishAuthorize, whose answer the network holds for 35 s, and the
// process is killed on the bank's page. A restart 40 s after that answer was read names the whole minutes left of the
// challenge counted from the request's going, as the acquirer counts them, never from the answer's reading.
TEST_F(WithTheBankTest, ARestartNamesNoMoreMinutesThanAreLeftOfAChallengeWhoseAnswerWasSlow)
{
    prepare(routes::savedCard);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.setSwitch("acquiring", "notification", "late");
    constexpr std::chrono::seconds held = 35s;
    sandbox.script("acquiring", {.method = "POST", .path = "/FinishAuthorize", .delay = held});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString();
    payer->kill();
    ASSERT_TRUE(waitForQuietNetwork());

    // The payer noted the challenge's life from the answer's reading, on the machine's clock, which this process's
    // clock is set by.
    const Seconds life = acquiring::challengeLife(settings.requestTimeout);
    const auto record =
        awaitFind(*PaymentRecords::open(QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite")),
                  paymentRecordOrderKey(configuration))
            .value();
    ASSERT_TRUE(record && record->payingDeadline && record->payingDeadline->bootTime);
    const Seconds answerRead = record->payingDeadline->bootTime->sinceBoot - life;
    // Each within the part of its minute that a count from the answer's reading names too long.
    for (const std::chrono::seconds sinceTheAnswer : {40s, 100s}) {
        SCOPED_TRACE(sinceTheAnswer.count());
        time.advance(answerRead + sinceTheAnswer - time.clock().bootTime().sinceBoot);
        startPurchase();
        buyer.goOnTo(Screen::withTheBank);
        // The acquirer opened the challenge before it held the answer: at most this much is left of it.
        const Seconds mostLeft = acquiring::challengeTimeout - held - sinceTheAnswer;
        const auto minutes = std::chrono::floor<std::chrono::minutes>(mostLeft).count();
        EXPECT_TRUE(host.findText(L10n::withTheBankText(minutes))) << host.texts().join('\n').toStdString();
        host.saveScreen(QString("faults-with-the-bank-slow-answer-restart-%1s").arg(sinceTheAnswer.count()));
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
    }
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(All, KilledOnThePageThenTest,
                         ::testing::Values(KilledThenResult{"At10s", 10s, false}, KilledThenResult{"At50s", 50s, true},
                                           KilledThenResult{"At4min", 240s, true}),
                         [](const auto& each) { return each.param.name; });

// The restart after a kill on the bank's page asks the acquirer about the payment while the schedule shows, and the
// acquirer is slow to answer. The customer closes the schedule meanwhile, or the host's window goes: the payment may
// still take the money, and nobody else will tell the host of it, so it hears `pending`, never `dismissed`.
class LeftDuringTheLookTest : public KilledOnThePageThenTest {
protected:
    /// A real second process is killed on the bank's page of the order's payment, which it gives.
    QString killThePayerOnTheBankPage()
    {
        auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
        EXPECT_TRUE(
            waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                      std::chrono::minutes(3)));
        EXPECT_TRUE(payer->isRunning()) << payer->result().toStdString();
        payer->kill();
        EXPECT_TRUE(waitForQuietNetwork());
        return lastPaymentOf(sandbox);
    }

    /// The customer closes the schedule, or the host's window goes, as the test's row says.
    void leaveTheSchedule()
    {
        if (GetParam().destroysTheWindow) {
            host.destroy();
        } else {
            customer.tap("navigationRight");
        }
    }

    /// While the schedule waits for the acquirer's answer, it says what for, to the eye and to a reader, next to a
    /// pay button whose spinner shows; at a narrow phone's width and a common one, nothing is cut off or covered.
    void expectTheLookToBeSaid()
    {
        for (const QSize size : {QSize(320, 568), phoneSize}) {
            SCOPED_TRACE(size.width());
            host.resize(size);
            host.saveScreen(QString("faults-restart-look-under-way-%1-%2")
                                .arg(QString::fromStdString(GetParam().name))
                                .arg(size.width()));
            const auto* note = host.find<ui::Label>("scheduleNote");
            auto* pay = host.find<CTAButtonView>("schedulePay");
            const auto* logout = host.find<QWidget>("scheduleLogout");
            ASSERT_TRUE(note && pay && logout);
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(note->text(), L10n::checkingEarlierPayment());
            EXPECT_FALSE(note->isTruncated());
            const QRect noteArea(note->mapTo(host.widget(), QPoint()), note->size());
            const QRect payArea(pay->mapTo(host.widget(), QPoint()), pay->size());
            const QRect logoutArea(logout->mapTo(host.widget(), QPoint()), logout->size());
            EXPECT_FALSE(noteArea.intersects(payArea));
            EXPECT_FALSE(noteArea.intersects(logoutArea));
            EXPECT_TRUE(host.widget()->rect().contains(noteArea));
            EXPECT_TRUE(pay->spinner()->isVisible());
            EXPECT_GT(lightPixels(*pay), 0) << "the pay button's spinner is not drawn";
            const std::vector<ReaderNode> nodes = readerView(host.widget());
            EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
                return node.role == QAccessible::Notification && node.name == L10n::checkingEarlierPayment();
            })) << describe(nodes).toStdString();
            EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
                return node.role == QAccessible::Button && node.description == L10n::checkingEarlierPayment();
            })) << describe(nodes).toStdString();
        }
    }

    /// The pixels of a dark button that its white spinner or title light up.
    static int lightPixels(QWidget& button)
    {
        const QImage image = button.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)).lightness() > lightPixelLightness ? 1 : 0;
        return count;
    }

    static constexpr int lightPixelLightness = 160;
};

TEST_P(LeftDuringTheLookTest, IsPendingWhileThePaymentIsWithTheBank)
{
    const bool destroysTheWindow = GetParam().destroysTheWindow;
    const ConsoleMessages console;
    const QString payment = killThePayerOnTheBankPage();
    ASSERT_FALSE(payment.isEmpty());

    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .held = true});
    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    buyer.goOnUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; });
    expectTheLookToBeSaid();
    if (destroysTheWindow) {
        host.destroy();
    } else {
        buyer.leave();
    }
    EXPECT_EQ(waitForResult(), pending);
    expectThePaymentNamed(console, payment);
    sandbox.release("acquiring");
    EXPECT_TRUE(waitForQuietNetwork());
    if (destroysTheWindow)
        host.reopen();
    // The issuer's result comes after the host has heard its end.
    sandbox.call("acquiring", "settle", {{"payment_id", payment}, {"status", "CONFIRMED"}});
    EXPECT_EQ(charges(), 1);
}

// Left before the schedule has asked the acquirer at all, while it still reads the order again, after which it would
// look: the order's record alone tells that the payment may still take the money.
TEST_P(LeftDuringTheLookTest, IsPendingWhenLeftBeforeTheLookHasBegun)
{
    const ConsoleMessages console;
    const QString payment = killThePayerOnTheBankPage();
    ASSERT_FALSE(payment.isEmpty());

    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    const std::size_t readsBefore = sandbox.requests("backend", "/create").size();
    sandbox.script("backend", {.path = "/create", .held = true});
    startPurchase();
    ASSERT_TRUE(waitUntil([&] {
        return screenOf(host) == Screen::schedule && sandbox.requests("backend", "/create").size() > readsBefore;
    }));
    leaveTheSchedule();
    EXPECT_EQ(waitForResult(), pending);
    expectThePaymentNamed(console, payment);
    sandbox.release("backend");
    EXPECT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore);
    if (GetParam().destroysTheWindow)
        host.reopen();

    // The next start finds the payment with the bank, and pays nothing new.
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// Two processes of one application start the same order at once. While the first is on the bank's page, the second
// sends nothing and says that the order is being paid in another window, rather than promising a result by SMS of a
// payment that it never made and that may yet be declined.
class SecondWindowTest : public WithTheBankTest {
protected:
    void SetUp() override
    {
        prepare(routes::savedCard);
        sandbox.setSwitch("sso", "skipSmsStep", true);
    }
};

TEST_F(SecondWindowTest, SaysThatTheOrderIsPaidInAnotherWindow)
{
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString();

    startPurchase();
    buyer.goOnTo(Screen::inAnotherWindow);
    host.saveScreen("faults-paid-in-another-window");
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    payer->kill();
}

// While another process of the application has the order's payment on the bank's page, where the issuer may still
// confirm it, a start of the same order says so from its first screen, as it does of a payment with the bank that no
// process holds, and never invites the customer to pay what may already be paid.
TEST_F(SecondWindowTest, OffersNoPaymentFromItsFirstScreenWhileAnotherWindowHasThePaymentWithTheBank)
{
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString();

    const ConsoleMessages console;
    startPurchase();
    // The first screen that offers anything: the schedule with the order read, or a sheet in its place.
    ASSERT_TRUE(waitUntil([&] {
        const QWidget* pay = host.find("schedulePay");
        const Screen screen = screenOf(host);
        return (pay && pay->isEnabled()) || screen == Screen::inAnotherWindow || screen == Screen::withTheBank;
    }));
    host.saveScreen("faults-second-window-first-screen");
    EXPECT_EQ(screenOf(host), Screen::inAnotherWindow) << host.texts().join('\n').toStdString();
    EXPECT_FALSE(host.findText(L10n::textPaymentSchedule())) << host.texts().join('\n').toStdString();
    const std::vector<ReaderNode> nodes = readerView(host.widget());
    for (const QString& words : {L10n::inAnotherWindowTitle(), L10n::inAnotherWindowText(), L10n::returnToPartner()}) {
        EXPECT_TRUE(std::ranges::any_of(nodes, [&](const ReaderNode& node) { return node.name == words; }))
            << words.toStdString() << '\n'
            << describe(nodes).toStdString();
    }
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    expectThePaymentNamed(console, lastPaymentOf(sandbox));
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    payer->kill();
}

// A restart whose customer signs in by SMS, as every start without a keyring, after a logout or on a new machine does,
// asks the acquirer about the payment that the killed process left on the bank's page once the code is in, and the
// acquirer is slow to answer. Meanwhile the schedule comes out from under the SMS page, which would show a bare
// spinner, and says what it waits for, to the eye and to a reader.
class SmsRestartTest : public LeftDuringTheLookTest {
protected:
    void SetUp() override
    {
        prepare(routes::signIn);
        sandbox.setSwitch("acquiring", "notification", "late");
    }
};

TEST_P(SmsRestartTest, SaysWhatItWaitsForOnceTheCodeIsIn)
{
    const QString payment = killThePayerOnTheBankPage();
    ASSERT_FALSE(payment.isEmpty());

    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .held = true});
    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    buyer.goOnUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; });
    EXPECT_TRUE(waitUntil([&] { return screenOf(host) == Screen::schedule; }));
    expectTheLookToBeSaid();

    sandbox.release("acquiring");
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(All, SmsRestartTest, ::testing::Values(KilledThenResult{"SignedInBySms", 0s, false}),
                         [](const auto& each) { return each.param.name; });

INSTANTIATE_TEST_SUITE_P(All, LeftDuringTheLookTest,
                         ::testing::Values(KilledThenResult{"Closed", 0s, false},
                                           KilledThenResult{"WindowDestroyed", 0s, true}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
