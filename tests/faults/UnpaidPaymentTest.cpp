#include "tests/faults/FaultFixture.h"

#include <QJsonObject>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;

/// A little more than the day for which the acquirer keeps a payment that nobody pays, when its Init names no due date.
constexpr auto pastThePaymentsLife = 24h + 1min;

/// The customer's Charge is cut before the acquirer acts on it: the payment stays NEW, open at the acquirer, which
/// alone ends it, once its life has passed.
class UnpaidPaymentTest : public FaultFixture {
protected:
    void SetUp() override
    {
        prepare(routes::savedCard);
        sandbox.setSwitch("acquiring", "notification", "late");
    }

    /// The customer leaves the purchase whose Charge was cut, with the order's payment open at the acquirer.
    void leaveAPaymentThatNobodyPays()
    {
        sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = Drop::beforeHandling});
        startPurchase();
        buyer.goOnUntil([this] { return !sandbox.requests("acquiring", "/Charge").empty(); });
        buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
        buyer.leave();
        ASSERT_EQ(soundResult(), pending);
        ASSERT_EQ(firstPaymentStatus(), "NEW");
    }

    void passThePaymentsLife()
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(pastThePaymentsLife);
        sandbox.call("acquiring", "pass_time", {{"seconds", static_cast<double>(seconds.count())}});
    }

    [[nodiscard]] QString firstPaymentStatus() const
    {
        const QJsonObject payments = sandbox.state("acquiring")["payments"].toObject();
        return payments.isEmpty() ? QString() : payments.begin()->toObject()["status"].toString();
    }

    [[nodiscard]] std::size_t inits() const { return sandbox.requests("acquiring", "/Init").size(); }
};

// The payment ends as DEADLINE_EXPIRED, which is final without the money: the next start opens a new payment and pays
// it, rather than the one that nobody can pay any more.
TEST_F(UnpaidPaymentTest, TheSameCustomerPaysANewPaymentOnceTheOpenOneHasExpired)
{
    ASSERT_NO_FATAL_FAILURE(leaveAPaymentThatNobodyPays());
    passThePaymentsLife();
    EXPECT_EQ(firstPaymentStatus(), "DEADLINE_EXPIRED");

    payTheSameOrder();
    EXPECT_EQ(inits(), 2U);
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 2U);
    EXPECT_EQ(firstPaymentStatus(), "DEADLINE_EXPIRED");
}

// While the payment is open another customer of the machine is refused the order; once the acquirer has ended it,
// their application takes the order, and they pay it.
TEST_F(UnpaidPaymentTest, AnotherCustomerIsRefusedWhileThePaymentIsOpenAndTakesTheOrderOnceItHasExpired)
{
    ASSERT_NO_FATAL_FAILURE(leaveAPaymentThatNobodyPays());
    becomeAnotherCustomer();
    startPurchase();
    buyer.goOnTo(Screen::anotherCustomers);
    buy();
    EXPECT_EQ(waitForResult(), pending);
    expectNoScreenLeft();
    const QStringList refusals = sandbox.refusals();
    ASSERT_FALSE(refusals.isEmpty());
    EXPECT_EQ(refusals.filter("/create: another customer's payment of this order is open"), refusals);

    passThePaymentsLife();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), (QStringList{"canceled", "paid"}));
    EXPECT_EQ(sandbox.refusals(), refusals);
    EXPECT_EQ(inits(), 2U);
}

} // namespace
} // namespace parvelo::test
