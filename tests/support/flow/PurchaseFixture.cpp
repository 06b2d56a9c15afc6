/*
 * Runs whole purchases over the host window and gathers what their callbacks report in lists that
 * outlive each coordinator. `waitForResult` hands the results out one by one through an index, and
 * `expectSettled` compares that index with the list, so each expected result must be taken first.
 * Charges and order stages are read from the sandbox's state, not from the SDK.
 */
#include "tests/support/flow/PurchaseFixture.h"

#include "ParveloSDK/Parvelo.h"
#include "tests/support/flow/QuietNetwork.h"

#include <chrono>

namespace parvelo::test {

void PurchaseFixture::TearDown()
{
    // The callbacks write to this fixture and the coordinator works over the window, so it goes
    // before the base class destroys that window.
    coordinator.reset();
    FlowFixture::TearDown();
}

void PurchaseFixture::startPurchase()
{
    Parvelo::shared().configure(settings);
    coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    // Both callbacks are set before the start, so nothing reported during it is lost.
    coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { results.push_back(result); };
    coordinator->onUnexpectedEvent = [this](ParveloUnexpectedEvent event) { unexpectedEvents.push_back(event); };
    coordinator->start();
    finishAnimations();
}

std::optional<ParveloPaymentCoordinatorResult> PurchaseFixture::waitForResult()
{
    // A result that came before the call counts too: with one in the list and the index at 0, it
    // is returned at once and the next call waits for a second. A timeout leaves the index as it
    // was.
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

std::vector<int> PurchaseFixture::framesShowing(const QPointer<QWidget>& beneath, bool (*shows)(const QWidget*),
                                                const QString& arrival, const QString& name, int frameLimit)
{
    constexpr auto frame = std::chrono::milliseconds(8);
    // Every fourth frame below 200 is saved, 0 to 196, which makes 50 pictures 32 ms apart on the
    // clock.
    constexpr int savedFrames = 200;
    const auto hasArrived = [&] {
        const auto top = host.rootViewController()->topmostPresentedViewController();
        const QWidget* next = host.find(arrival);
        if (!next)
            next = host.findText(arrival);
        return next && top->view()->isAncestorOf(next) && !top->isBeingPresented();
    };
    std::vector<int> showing;
    int frames = 0;
    for (; frames < frameLimit && !hasArrived(); ++frames) {
        // Answers are waited for between frames, so a slow one does not add to the frames counted.
        EXPECT_TRUE(waitForQuietNetwork());
        // The pointer turns null once the widget is deleted, so `shows` must accept null.
        if (shows(beneath))
            showing.push_back(frames);
        if (frames % 4 == 0 && frames < savedFrames)
            host.saveFrame(QString("%1-frame-%2").arg(name).arg(frames, 3, 10, QChar('0')));
        time.advance(frame);
        runMainLoop();
    }
    EXPECT_LT(frames, frameLimit) << "«" << arrival.toStdString() << "» did not come";
    host.saveFrame(name + "-arrived");
    return showing;
}

int PurchaseFixture::charges() const
{
    // A missing count gives -1, which cannot pass for "no charges".
    return sandbox.state("acquiring").value("charges").toInt(-1);
}

QStringList PurchaseFixture::orderStages() const
{
    const QJsonObject orders = sandbox.state("backend").value("orders").toObject();
    QStringList stages;
    // Counting up keeps the order of creation, where the object's sorted keys would put order-10
    // before order-2.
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
