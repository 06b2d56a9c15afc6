#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/HttpReceiver.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/QuietNetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;

constexpr int serverError = 500;

QString lastPaymentOf(Sandbox& sandbox)
{
    const QStringList ids = sandbox.state("acquiring")["payments"].toObject().keys();
    return ids.isEmpty() ? QString() : ids.last();
}

class PartnerNotificationTest : public FaultFixture {
protected:
    /// Waits for that many requests at the partner's server, and gives their bodies.
    std::vector<QJsonObject> notifications(std::size_t count)
    {
        EXPECT_TRUE(waitUntil([&] { return partner.bodies().size() >= count; }, 20s));
        std::vector<QJsonObject> bodies;
        for (const QByteArray& body : partner.bodies())
            bodies.push_back(QJsonDocument::fromJson(body).object());
        return bodies;
    }

    void expectPaidNotice(const QJsonObject& notice, const QString& payment)
    {
        EXPECT_EQ(notice["orderId"].toString(), configuration.order.id);
        EXPECT_EQ(notice["appId"].toString(), "order-1");
        EXPECT_EQ(notice["stage"].toString(), "paid");
        EXPECT_EQ(notice["paymentId"].toString(), payment);
    }

    /// The partner's server fails the first notification, so the backend has to try again.
    HttpReceiver partner{{serverError}};
};

TEST_F(PartnerNotificationTest, APaidOrderIsToldToThePartnerUntilItsServerTakesIt)
{
    prepare(routes::savedCard);
    configuration.partner.notificationUrl = partner.url("/orders/hook");
    startPurchase();
    buy();
    ASSERT_EQ(soundResult(), success);

    const auto bodies = notifications(2);
    ASSERT_EQ(bodies.size(), 2U);
    EXPECT_EQ(bodies[0], bodies[1]);
    expectPaidNotice(bodies[1], lastPaymentOf(sandbox));
    // The backend notes the second attempt's answer only once the partner's server has sent it.
    EXPECT_TRUE(waitUntil([this] { return sandbox.state("backend")["notifications"][0]["delivered"].toBool(); }));
    const QJsonArray deliveries = sandbox.state("backend")["notifications"].toArray();
    ASSERT_EQ(deliveries.size(), 1);
    EXPECT_EQ(deliveries[0]["url"].toString(), partner.url("/orders/hook"));
    EXPECT_EQ(deliveries[0]["attempts"].toArray().size(), 2);
    EXPECT_EQ(deliveries[0]["attempts"][1]["status"].toInt(), 200);
    EXPECT_TRUE(deliveries[0]["delivered"].toBool());
}

// The backend gives the order up after its last failed payment allowed, and says so with that payment's id.
TEST_F(PartnerNotificationTest, AnOrderGivenUpAfterFailedPaymentsIsToldAsCanceled)
{
    prepare(Route{.newCards = {cards::noMoney}});
    configuration.partner.notificationUrl = partner.url("/orders/hook");
    sandbox.setSwitch("backend", "maxPaymentAttempts", 1);
    startPurchase();
    buy();
    ASSERT_EQ(soundResult(), failure);

    const auto bodies = notifications(2);
    ASSERT_EQ(bodies.size(), 2U);
    EXPECT_EQ(bodies[1]["orderId"].toString(), configuration.order.id);
    EXPECT_EQ(bodies[1]["stage"].toString(), "canceled");
    EXPECT_EQ(bodies[1]["paymentId"].toString(), lastPaymentOf(sandbox));
    EXPECT_EQ(charges(), 0);
}

// The purchase loses sight of the payment, which the bank settles later: the partner hears of it with the payment id
// that the console named, without the customer coming back, and only once when the order is started again.
TEST_F(PartnerNotificationTest, APendingPaymentSettledLaterIsToldWithTheIdTheConsoleNamed)
{
    prepare(routes::challenge);
    configuration.partner.notificationUrl = partner.url("/orders/hook");
    sandbox.setSwitch("acquiring", "notification", "late");
    sandbox.script("acquiring", {.method = "POST", .path = "/FinishAuthorize", .drop = Drop::afterHandling});
    const ConsoleMessages console;
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    ASSERT_EQ(soundResult(), pending);
    const QString payment = lastPaymentOf(sandbox);
    EXPECT_EQ(console.linesWith("the payment " + payment + " is left pending").size(), 1U)
        << console.lines().join('\n').toStdString();
    EXPECT_TRUE(waitForQuietNetwork());
    EXPECT_TRUE(partner.bodies().empty());

    sandbox.call("acquiring", "settle", {{"payment_id", payment}, {"status", "CONFIRMED"}});
    sandbox.call("acquiring", "deliver_notifications");
    const auto bodies = notifications(2);
    ASSERT_EQ(bodies.size(), 2U);
    expectPaidNotice(bodies[1], payment);

    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(partner.bodies().size(), 2U);
    EXPECT_EQ(sandbox.state("backend")["notifications"].toArray().size(), 1);
}

} // namespace
} // namespace parvelo::test
