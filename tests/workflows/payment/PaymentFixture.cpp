/*
 * Drives payments against the sandbox's services and reads back what those services recorded, so a
 * test can judge a payment by the requests and charges that reached them as well as by the screen.
 * Saved cards and overrides are set up before pay() starts a coordinator, and the counts are read
 * after it. The gestures play out their animations, so the next step meets a screen at rest.
 */
#include "tests/workflows/payment/PaymentFixture.h"

#include "platform/ui/controls/ImageView.h"

namespace parvelo::test {

void PaymentFixture::saveCard(const QString& number)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", number}});
}

void PaymentFixture::overrideConfig(const QJsonObject& members)
{
    sandbox.setSwitch("configuration", "overrides", members);
}

FlowFixture::Results<PaymentProgressCoordinator> PaymentFixture::pay(const OrderStatus& order,
                                                                     const QString& cardNumber)
{
    const acquiring::payment_source::CardNumber card{cardNumber, "1230", "123"};
    return start(std::make_shared<PaymentProgressCoordinator>(di(), order, BRMAPayMethod::newCard, card));
}

int PaymentFixture::charges() const
{
    // A missing or non-numeric count reads as -1, so a test that expects 0 charges cannot pass on
    // a state that holds none.
    return sandbox.state("acquiring")["charges"].toInt(-1);
}

std::size_t PaymentFixture::initCount() const
{
    return sandbox.requests("acquiring", "v2/Init").size();
}

QJsonObject PaymentFixture::onlyInit() const
{
    const auto requests = sandbox.requests("acquiring", "v2/Init");
    EXPECT_EQ(requests.size(), 1U);
    // EXPECT_EQ records a failure and runs on, so front() still has to be guarded against an empty
    // list.
    return requests.empty() ? QJsonObject() : requests.front().json();
}

std::vector<QJsonObject> PaymentFixture::reportedPayments() const
{
    std::vector<QJsonObject> payments;
    for (const RecordedRequest& request : sandbox.requests("backend", "/fill")) {
        payments.push_back(request.json().value("values")["payment"].toObject());
    }
    return payments;
}

::testing::AssertionResult PaymentFixture::waitForSheet(const QString& text)
{
    if (auto shown = waitForText(text); !shown) {
        return shown;
    }
    const bool hasPicture = waitFor([this] {
        const auto* picture = host.find<ui::ImageView>("sheetImage");
        return picture && picture->height() > 0;
    });
    return hasPicture ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "The sheet has no picture";
}

void PaymentFixture::tap(const QString& nameOrText)
{
    // A customer's click lands on a screen at rest; one made while a sheet still fades in is not taken.
    finishAnimations();
    host.click(nameOrText);
    finishAnimations();
}

void PaymentFixture::swipeAway()
{
    host.press(Qt::Key_Escape);
    finishAnimations();
}

} // namespace parvelo::test
