#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/flow/WebPage.h"

#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using HostResult = ParveloPaymentCoordinatorResult;

struct Stop {
    std::string name;
    Screen screen;
    Route route;
    /// What the host hears when its window is destroyed there.
    HostResult whenDestroyed;
    /// What the host hears when the customer backs out from there.
    HostResult whenLeft;
    /// What the host hears when the customer goes on from there.
    HostResult whenContinued = success;
};

const Route rejection{.phone = phones::rejected};
const Route unconfirmedOrder{.phone = phones::staysInPayment};

const std::vector<Stop> screensWithAButton{
    {"Schedule", Screen::schedule, routes::savedCard, dismissed, dismissed},
    {"Phone", Screen::phone, routes::signIn, dismissed, dismissed},
    {"SmsCode", Screen::smsCode, routes::signIn, dismissed, dismissed},
    {"SignInFailed", Screen::signInFailed, routes::signIn, failure, failure},
    {"ScoringForm", Screen::scoringForm, routes::scoring, dismissed, dismissed},
    {"Rejection", Screen::rejected, rejection, failure, failure, failure},
    {"PaymentMethods", Screen::paymentMethods, routes::savedCard, dismissed, dismissed},
    {"NewCard", Screen::newCard, routes::newCard, dismissed, dismissed},
    {"CloseAlert", Screen::closeAlert, routes::savedCard, pending, pending, pending},
    // Left, the bank's page stays with the bank, whose result may still come.
    {"Challenge", Screen::challenge, routes::challenge, pending, pending},
    {"PaymentFailed", Screen::paymentFailed, routes::secondCard, failure, failure},
    {"SomethingWrong", Screen::somethingWrong, routes::savedCard, failure, failure},
    {"Paid", Screen::paid, routes::savedCard, success, success},
    {"Pending", Screen::pending, unconfirmedOrder, pending, pending, pending},
    {"Cancelled", Screen::cancelled, routes::savedCard, failure, failure, failure},
};

const std::vector<Stop> screensWithoutAButton{
    {"Contract", Screen::contract, routes::scoring, dismissed, dismissed},
    {"PaymentProgress", Screen::paymentProgress, routes::savedCard, pending, pending},
};

/// Starts with a purchase that has come to the screen.
class ScreenFaultTest : public FaultFixture, public ::testing::WithParamInterface<Stop> {
protected:
    /// A purchase that ends `pending` tells the merchant once which payment to wait for.
    void expectPendingLineFor(HostResult result) const
    {
        if (result != pending)
            return;
        const QStringList lines = console.linesWith("is left pending");
        ASSERT_EQ(lines.size(), 1) << console.lines().join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QRegularExpression("the payment \\d+ is left pending: ")))
            << lines[0].toStdString();
    }

    void SetUp() override
    {
        const Screen screen = GetParam().screen;
        prepare(GetParam().route);
        arrangeFor(screen);
        startPurchase();
        if (screen == Screen::contract) {
            openContract();
        } else if (screen == Screen::paymentProgress || screen == Screen::closeAlert) {
            buyer.goOnUntil([this] { return charges() == 1; });
            if (screen == Screen::closeAlert)
                customer.tap("navigationRight");
        } else {
            buyer.goOnTo(screen);
        }
        ASSERT_EQ(screenOf(host), screen);
    }

private:
    void arrangeFor(Screen screen)
    {
        sandbox.setSwitch("sso", "skipSmsStep", screen != Screen::smsCode);
        if (screen == Screen::signInFailed) {
            sandbox.script("sso", {.method = "GET",
                                   .status = 302,
                                   .headers = {{"Location", "bnplsdk://auth/callback?error=access_denied"}}});
        }
        if (screen == Screen::cancelled)
            sandbox.setSwitch("backend", "stageAfterPayment", "canceled");
        if (screen == Screen::somethingWrong)
            sandbox.script("backend", {.path = "/create", .status = 500});
        if (screen == Screen::paymentProgress || screen == Screen::closeAlert)
            sandbox.script("acquiring", {.path = "/Charge", .held = true});
        if (screen == Screen::rejected) {
            configuration.customer.lastName = "Соколова";
            configuration.customer.firstName = "Мария";
            configuration.customer.middleName = "Андреевна";
            configuration.customer.birthday = "07.11.1991";
            configuration.customer.email = "maria@example.com";
        }
    }

    /// From before the purchase starts.
    const ConsoleMessages console;

    void openContract()
    {
        buyer.goOnTo(Screen::scoringForm);
        customer.tap("scoringTerms");
    }
};

TEST_P(ScreenFaultTest, EscapeNeitherTrapsTheCustomerNorChangesTheResult)
{
    host.press(Qt::Key_Escape);
    host.press(Qt::Key_Escape);
    buyer.leave();

    EXPECT_EQ(soundResult(), GetParam().whenLeft);
    expectPendingLineFor(GetParam().whenLeft);
}

TEST_P(ScreenFaultTest, DestroyedWindowEndsThePurchase)
{
    host.destroy();
    sandbox.release("acquiring");

    EXPECT_EQ(soundResult(), GetParam().whenDestroyed);
    expectPendingLineFor(GetParam().whenDestroyed);
}

TEST_P(ScreenFaultTest, ReleasedCoordinatorTakesItsScreensAlongAndHearsNothingMore)
{
    coordinator.reset();
    EXPECT_TRUE(waitFor([this] { return buyer.livingScreenCount() == 0; }));
    EXPECT_EQ(screenOf(host), Screen::shop);
    buyer.leave();
    sandbox.release("acquiring");

    expectNoScreenLeft();
    EXPECT_THAT(results, ::testing::IsEmpty());
    // The host hears nothing more, but the merchant still reads which payment the purchase left on its way.
    expectPendingLineFor(GetParam().whenDestroyed);
}

class DoubleClickTest : public ScreenFaultTest {
protected:
    [[nodiscard]] QPoint mainButton()
    {
        const QString button = mainButtonOf(GetParam().screen);
        return button.isEmpty() ? WebPage(host).waitForElement("#confirm")
                                : host.frameOf(findOnTop(host, button)).center();
    }

    [[nodiscard]] std::size_t count(const QString& service, const QString& path) const
    {
        return sandbox.requests(service, path).size();
    }
};

TEST_P(DoubleClickTest, CountsAsOneClick)
{
    const std::size_t failedOrders = GetParam().screen == Screen::somethingWrong ? 1 : 0;
    const auto cardsToTry = static_cast<std::size_t>(std::max<qsizetype>(GetParam().route.newCards.size(), 1));
    buyer.fillIn();
    QTest::mouseDClick(host.widget()->windowHandle(), Qt::LeftButton, {}, mainButton());
    buy();

    EXPECT_EQ(soundResult(), GetParam().whenContinued);
    EXPECT_LE(count("backend", "/register_link"), GetParam().screen == Screen::signInFailed ? 2U : 1U);
    EXPECT_EQ(count("backend", "/create"), failedOrders + 1);
    EXPECT_LE(count("acquiring", "/Init"), cardsToTry);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

std::string nameOf(const ::testing::TestParamInfo<Stop>& info)
{
    return info.param.name;
}

/// The screen that an error screen's own way on leads to, for the error screens that have one besides a retry.
const std::map<Screen, Screen> wayOnFrom{
    {Screen::signInFailed, Screen::phone},
    {Screen::paymentFailed, Screen::paymentMethods},
};

const std::vector<Stop> errorsWithAWayOn = [] {
    std::vector<Stop> each;
    std::ranges::copy_if(screensWithAButton, std::back_inserter(each),
                         [](const Stop& stop) { return wayOnFrom.contains(stop.screen); });
    return each;
}();

using GoneOnFromAnErrorTest = ScreenFaultTest;

// Another number, or another way to pay, gets past the error as a retry does: a later close is the customer's choice.
TEST_P(GoneOnFromAnErrorTest, ALaterCloseIsNoFailure)
{
    const Screen next = wayOnFrom.at(GetParam().screen);
    const ConsoleMessages console;
    buyer.goOnUntil([&] { return screenOf(host) == next || screenOf(host) == Screen::shop; });
    ASSERT_EQ(screenOf(host), next);
    buyer.leave();

    EXPECT_EQ(soundResult(), dismissed);
    EXPECT_EQ(console.linesWith("ended with failure"), QStringList{}) << console.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(WithAButton, ScreenFaultTest, ::testing::ValuesIn(screensWithAButton), nameOf);
INSTANTIATE_TEST_SUITE_P(WithoutAButton, ScreenFaultTest, ::testing::ValuesIn(screensWithoutAButton), nameOf);
INSTANTIATE_TEST_SUITE_P(WithAButton, DoubleClickTest, ::testing::ValuesIn(screensWithAButton), nameOf);
INSTANTIATE_TEST_SUITE_P(ErrorScreens, GoneOnFromAnErrorTest, ::testing::ValuesIn(errorsWithAWayOn), nameOf);

} // namespace
} // namespace parvelo::test
