#include "tests/support/flow/PurchaseFixture.h"

#include "ParveloSDK/Parvelo.h"

namespace parvelo::test {

void PurchaseFixture::TearDown()
{
    coordinator.reset();
    FlowFixture::TearDown();
}

void PurchaseFixture::startPurchase()
{
    Parvelo::shared().configure(settings);
    coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { results.push_back(result); };
    coordinator->onUnexpectedEvent = [this](ParveloUnexpectedEvent event) { unexpectedEvents.push_back(event); };
    coordinator->start();
    finishAnimations();
}

std::optional<ParveloPaymentCoordinatorResult> PurchaseFixture::waitForResult()
{
    if (!waitFor([this] { return results.size() > m_awaitedResults; }))
        return std::nullopt;
    finishAnimations();
    return results[m_awaitedResults++];
}

void PurchaseFixture::reachPaymentStep(const QString& phone)
{
    signIn(phone);
    startPurchase();
    customer.acceptSchedule();
    customer.waitForPaymentStep();
}

int PurchaseFixture::charges() const
{
    return sandbox.state("acquiring").value("charges").toInt(-1);
}

QStringList PurchaseFixture::orderStages() const
{
    const QJsonObject orders = sandbox.state("backend").value("orders").toObject();
    QStringList stages;
    for (int number = 1; number <= orders.size(); ++number)
        stages.append(orders[QString("order-%1").arg(number)]["stage"].toString());
    return stages;
}

void PurchaseFixture::expectSettled(const QStringList& stages, int chargeCount)
{
    time.advance(std::chrono::minutes(2));
    finishAnimations();
    EXPECT_EQ(results.size(), m_awaitedResults);
    EXPECT_EQ(host.topViewController(), host.rootViewController());
    EXPECT_EQ(orderStages(), stages);
    EXPECT_EQ(charges(), chargeCount);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

} // namespace parvelo::test
