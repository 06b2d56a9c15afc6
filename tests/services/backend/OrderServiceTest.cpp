/*
 * Drives order creation, scoring and payment against a sandbox backend and acquirer, and checks
 * both the results and the requests sent. The usual path is to create an order, send the scoring
 * form under its id, take the first part at the acquirer and confirm that payment to the backend.
 * Some tests script lost or held answers, and others move a manual clock so that timeouts need no
 * real waiting. An empty list of refusals shows that the sandbox accepted what it was sent.
 */
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Services/AntiFraud/JuicyScoreService.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentService.h"
#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacade.h"
#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "platform/core/device/Device.h"
#include "tests/services/backend/BackendFixture.h"
#include "tests/support/ManualTime.h"

namespace parvelo::test {

namespace {

// Gives the device a fixed offset from UTC. Minutes become seconds for QTimeZone, so -210 is
// stored as -12600.
struct DeviceAt final : Device {
    explicit DeviceAt(int offsetMinutes)
        : zone(offsetMinutes * 60)
    {
    }
    QTimeZone timeZone() const override { return zone; }

    QTimeZone zone;
};

// Drops the completion without calling it, so whoever waits for the id has to rely on a timeout.
struct SilentAntiFraudClient final : AntiFraudClient {
    void requestSessionId(IJuicyScoreService::SessionIdCompletion) override {}
};

class OrderServiceTest : public BackendFixture {
protected:
    // The form is the same in each call, so a different outcome comes from the order and its
    // customer, not from the data entered.
    BRKScoringFacadeSuccess score(const QString& appId)
    {
        const auto analytics =
            std::make_shared<ParveloGeneratedAnalyticsService>(std::make_shared<RecordingAnalytics>());
        BRKScoringFacade facade({"shop", orders, log, analytics});
        const ScoringForm form{"Иван", "Петров", std::nullopt, QDateTime({1990, 5, 10}, {0, 0}, Qt::UTC),
                               "i@example.com"};
        return answerOf<ScoringResult>([&](auto done) { facade.sendScoringForm(appId, form, "juicy-1", done); })
            .value();
    }

    /// Gives the acquirer's id of the payment.
    QString takeFirstPart(const QString& appId)
    {
        // Goes straight to the sandbox, past the order service. Used alone, it leaves a payment
        // that the app has never reported.
        return sandbox.call("backend", "pay_first_part", {{"app_id", appId}, {"number", "4111111111111111"}})
            .toString();
    }

    // The first part is taken before confirmPayment starts, because its result is one of the
    // arguments. The payment service is a local that lives until the answer has come.
    PaymentConfirmationDetails pay(const QString& appId)
    {
        PaymentService payments(orders, demo);
        const acquiring::payment_source::CardNumber card{"4111111111111111", "1230", "123"};
        return answerOf<PaymentConfirmationDetails>([&](auto done) {
            payments.confirmPayment({appId, takeFirstPart(appId), "rebill-1", card, "card-1"}, done);
        });
    }
};

TEST_F(OrderServiceTest, CreateCarriesTheHostsOrderExactly)
{
    const ManualTime time;
    const auto device = Device::current().scopedOverride(std::make_shared<DeviceAt>(-210));
    // Amounts with kopecks show whether decimals stay exact: 100000001 kopecks has to arrive as
    // 1000000.01, and 10 kopecks as 0.1.
    const Decimal tenKopecks = Decimal::fromKopecks(10);
    const Decimal price = Decimal::fromKopecks(100000001);
    configuration->order = {"42", price, tenKopecks, {{"Дом", 1, price, "H-1"}}, 742};
    // The empty first name is sent as it is, while the id and the phone do not appear in
    // client_info. The birthday is turned round into year, month and day.
    configuration->customer = {.id = "c", .firstName = "", .phone = "+7999", .birthday = "07.11.1985"};
    configuration->partner.notificationUrl = "https://shop.example/hook";

    ASSERT_TRUE(create());

    const RecordedRequest request = requests().at(0);
    EXPECT_EQ(request.method + ' ' + request.path, "POST /api/bnpl/sdk/v1/create");
    EXPECT_EQ(request.header("User-Agent"), "sdk_iOS_1.0.19");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // The local time 08:30 at three and a half hours behind UTC is 12:00 UTC on the manual clock.
    // The zone is written in whole hours, so the half hour is cut off and "-3" remains.
    const QString expected = R"({
        "order": {"id": "42", "amount": 1000000.01, "prepaid_amount": 0.1,
                  "items": [{"name": "Дом", "quantity": 1, "price": 1000000.01, "sku": "H-1"}]},
        "client_info": {"first_name": "", "birthdate": "1985-11-07"},
        "mcc": "742", "notification_url": "https://shop.example/hook",
        "values": {"juicyScore": {"session_id": "juicy-1", "time_local": "01.03.2024 08:30:00",
                                  "time_zone": "-3", "deviceid": "%1"}}})";
    // Both sides are parsed, so spacing and the order of members do not matter.
    EXPECT_EQ(json(request.body), json(expected.arg(DeviceIDProvider().deviceId().value()).toUtf8()));
}

TEST_F(OrderServiceTest, WhatIsMissingOrUnreadableIsLeftOutOfCreate)
{
    const auto device = Device::current().scopedOverride(std::make_shared<DeviceAt>(-30));
    // Birthdays are read as day, month, year with dots, so this one is unreadable and has to be
    // left out without failing the order.
    configuration->customer.birthday = "1999-12-31";
    juicyScore->sessionId.reset();
    demo->setDemoFlow(DemoFlowState::pendingPaymentFailure);

    ASSERT_TRUE(create());

    const QByteArray body = requests().at(0).body;
    // Searching the raw text finds a null at any depth.
    EXPECT_FALSE(body.contains("null") || body.contains("session_id"));
    EXPECT_EQ(json(body)["client_info"], json("{}"));
    // Half an hour behind UTC is cut to zero hours, which is written with a plus.
    EXPECT_EQ(json(body)["values"]["juicyScore"]["time_zone"], Json("+0"));
    EXPECT_EQ(json(body)["values"]["demoFlow"], Json("payment-success"));
    // The missing token is logged before the request's success, and creation goes on without it.
    EXPECT_EQ(log->messages, (QStringList{"Juicyscore token is null for create", "Bid created"}));
    EXPECT_EQ(log->operations, (QStringList{"create(_:)", "create(_:)"}));
}

TEST_F(OrderServiceTest, TheOrderIdIsKnownByTheTimeTheCreationIsLogged)
{
    std::optional<QString> idWhenLogged;
    // Runs inside the log call. Reading the id after create had finished would not show which of
    // the two came first.
    log->onEvent = [&](const SDKEvent&) { idWhenLogged = orderId->brkOrderId(); };

    const OrderStatus order = create().value();

    EXPECT_EQ(idWhenLogged, order.orderStatusResponse.appId);
    EXPECT_EQ(order.phoneNumber, "+79000000001");
}

TEST_F(OrderServiceTest, TheHostHearsOfAMistakeInItsDataBeforeTheCallFails)
{
    // The total no longer matches the items, which the backend reports with a detail code of its
    // own.
    configuration->order.amount = 5000;
    QStringList steps;
    // The event and the answer go into one list, so their order can be checked.
    bus->onUnexpectedEvent = [&](ParveloUnexpectedEvent event) { steps.append(wireName(event)); };

    orders->create([&](const OrderResult& result) { steps.append(result ? "created" : result.error().chainCode()); });

    ASSERT_TRUE(waitUntil([&] { return steps.size() >= 2; }));
    // The detail code from the body is a link of its own at the end of the chain, after the status
    // error.
    EXPECT_EQ(steps, (QStringList{"HAVE_SUM_DIFFERENCE", "OSE3-BRKRS4-BRKEDC2"}));
    EXPECT_FALSE(orderId->brkOrderId());
}

TEST_F(OrderServiceTest, AnAmountTooLargeForTheBackendIsRefusedAsAMistake)
{
    const Decimal huge = Decimal::parse("1e30").value();
    // The item costs as much as the order, so the sums agree and the size is the one thing left to
    // refuse.
    configuration->order = {"42", huge, Decimal(), {{"Дом", 1, huge, "H-1"}}, 742};

    const OrderResult result = create();

    ASSERT_FALSE(result);
    // This refusal carries no detail code, so the chain stops at the status error. OSE3 still
    // marks it as a mistake in the host's data.
    EXPECT_EQ(result.error().chainCode(), "OSE3-BRKRS4");
    EXPECT_EQ(sandbox.refusals(),
              QStringList{"backend: POST /api/bnpl/sdk/v1/create: the amount is more than the backend takes"});
}

TEST_F(OrderServiceTest, AnAnswerAfterTheFlowHasEndedIsDropped)
{
    sandbox.script("backend", {.path = "/create", .held = true});
    // The completion becomes the sole owner of this value, so the weak pointer expires exactly
    // when the completion is destroyed. That tells a dropped answer from one that is merely late.
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watch = captured;
    orders->create([captured = std::move(captured)](const OrderResult&) { ADD_FAILURE(); });
    // The request has to have reached the server before the service goes away, or no answer would
    // be under way to drop.
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));

    orders.reset();
    sandbox.release("backend");

    EXPECT_TRUE(waitUntil([&] { return watch.expired(); }));
    // The late answer must not log a created order either.
    EXPECT_TRUE(log->messages.isEmpty());
}

TEST_F(OrderServiceTest, AnOrderGoesThroughScoringToPaidAndItsCardIsSaved)
{
    const BRKOrderStatusResponse created = create().value().orderStatusResponse;
    EXPECT_EQ(created.stage, BRKOrderStage::filling);
    EXPECT_EQ(firstPaymentAmount(created.paymentInfo), Decimal::parse("1000.25"));

    EXPECT_EQ(score(created.appId).outcome, BRKScoringFacadeSuccess::Outcome::success);
    EXPECT_EQ(pay(created.appId).result, PaymentConfirmationResult::confirmationSuccess);

    const auto fills = requests("/fill");
    // The first fill carries the scoring form and the second the report of the payment, so the
    // indexes follow the order of the calls above.
    EXPECT_EQ(json(fills.at(0).body)["values"]["contact"], json(R"({"fio": {"firstName": "Иван", "lastName": "Петров"},
        "birthDate": "1990-05-10", "email": "i@example.com"})"));
    // The mask keeps the first six and the last four digits of the card number.
    EXPECT_EQ(json(fills.at(1).body), json(R"({"id": "order-1", "values": {"payment": {"paymentId": "700001",
        "maskedPan": "411111******1111", "rebillId": "rebill-1", "cardId": "card-1", "operationType": "first-pay",
        "setDefault": true, "hookVersion": "3", "paymentApp": "SDK"}}})"));
    // The confirmation was answered directly, so there was no need to poll.
    EXPECT_TRUE(requests("/resume").empty());

    // A new id makes a second order for the same customer, who now has a saved card. It starts at
    // payment instead of filling.
    configuration->order.id = "43";
    const OrderStatus next = create().value();
    EXPECT_EQ(next.orderStatusResponse.stage, BRKOrderStage::payment);
    // Compared with the acquirer's own record, so the id offered is one that can be charged there.
    EXPECT_EQ(next.cards.at(0).rebillId, sandbox.state("acquiring").value("cards")[0]["RebillId"].toString());
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

TEST_F(OrderServiceTest, AnOrderCreatedAgainIsTheSameOneAndPaidOnceTheAcquirerHasTakenItsFirstPart)
{
    const QString appId = create().value().orderStatusResponse.appId;
    score(appId);
    // Creating the same order again returns it at the stage it has reached, here after scoring.
    const BRKOrderStatusResponse again = create().value().orderStatusResponse;
    EXPECT_EQ(again.appId, appId);
    EXPECT_EQ(again.stage, BRKOrderStage::payment);

    // The acquirer takes the money but no confirmation follows, as when the app stops in between.
    // The next create still has to find the order paid.
    takeFirstPart(appId);
    const BRKOrderStatusResponse afterTheLostReport = create().value().orderStatusResponse;
    EXPECT_EQ(afterTheLostReport.appId, appId);
    EXPECT_EQ(afterTheLostReport.stage, BRKOrderStage::paid);

    // The order id is unchanged, so a different customer asking for it has to be refused, not
    // given the paid order.
    signIn("+79000000003");
    EXPECT_FALSE(create().has_value()) << "another customer pays for it again";
}

TEST_F(OrderServiceTest, AnOrderCreatedAgainWithAnotherAmountIsMadeAnewUntilItIsPaid)
{
    const QString first = create().value().orderStatusResponse.appId;
    configuration->order.amount = 8000;
    // Two items at 4000 make the new total of 8000, and a quarter of it is the first payment of
    // 2000.
    configuration->order.items = {{"Чайник", 2, 4000}};
    const BRKOrderStatusResponse changed = create().value().orderStatusResponse;
    EXPECT_NE(changed.appId, first);
    EXPECT_EQ(firstPaymentAmount(changed.paymentInfo), Decimal::parse("2000"));

    score(changed.appId);
    takeFirstPart(changed.appId);
    // The amount changes again, but now the first part has been paid. A new order would ask for
    // 1000.25, a quarter of 4001, while the paid one keeps its 2000.
    configuration->order.amount = 4001;
    configuration->order.items = {{"Чайник", 1, 4001}};
    const BRKOrderStatusResponse paid = create().value().orderStatusResponse;
    EXPECT_EQ(paid.appId, changed.appId) << "a paid order is paid again";
    EXPECT_EQ(paid.stage, BRKOrderStage::paid);
    EXPECT_EQ(firstPaymentAmount(paid.paymentInfo), Decimal::parse("2000"));
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

TEST_F(OrderServiceTest, ARejectedCustomerGetsTheBackendsReason)
{
    signIn("+7 (900) 000-00-04");

    const BRKScoringFacadeSuccess decision = score(create().value().orderStatusResponse.appId);

    // A rejection is a successful answer with its own outcome, which is why the helper can take
    // the value without an error.
    EXPECT_EQ(decision.outcome, BRKScoringFacadeSuccess::Outcome::rejected);
    EXPECT_EQ(decision.orderStatus.orderStatusResponse.rejectionInfo.value().code, "rejected");
}

TEST_F(OrderServiceTest, ALostConfirmationIsFoundByPollingAndNotSentAgain)
{
    signIn("+79000000003");
    const QString appId = create().value().orderStatusResponse.appId;
    // The backend completes the order and then loses the answer, so the client cannot tell from
    // the failure whether it was handled.
    sandbox.script("backend", {.path = "/complete", .drop = Drop::afterHandling});

    EXPECT_EQ(pay(appId).result, PaymentConfirmationResult::confirmationSuccess);

    EXPECT_EQ(requests("/fill").size(), 1U);
    // One completion and one resume: the client asks for the order's state instead of repeating a
    // step that may already have taken effect.
    EXPECT_EQ(requests("/complete").size(), 1U);
    EXPECT_EQ(requests("/resume").size(), 1U);
}

TEST_F(OrderServiceTest, AnOrderThatStaysInPaymentIsPendingAfterTenResumes)
{
    signIn("+79000000005");
    // Saves a card before the order is created, because the test pays with the first card the
    // order offers.
    sandbox.call("backend", "save_card", {{"phone", session->phone}, {"number", "4111111111111111"}});
    const OrderStatus order = create().value();
    const acquiring::payment_source::ParentPayment savedCard{order.cards.at(0).rebillId};
    ManualTime time;
    PaymentService payments(orders, demo);
    std::optional<PaymentConfirmationDetails> confirmation;

    const QString appId = order.orderStatusResponse.appId;
    payments.confirmPayment({appId, takeFirstPart(appId), std::nullopt, savedCard},
                            [&](auto answer) { confirmation = answer; });
    // Each check of the condition moves the clock on by a second, so the pauses between resumes
    // pass quickly. Advancing once would not do, because each answer has to arrive before the next
    // pause begins.
    ASSERT_TRUE(waitUntil([&] {
        time.advance(std::chrono::seconds(1));
        return confirmation.has_value();
    }));

    // Running out of attempts is not an error: the payment may still go through, so the result is
    // pending.
    EXPECT_EQ(confirmation->result, PaymentConfirmationResult::confirmationPending);
    EXPECT_EQ(requests("/resume").size(), 10U);
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

TEST_F(OrderServiceTest, ASilentAntiFraudClientHoldsCreateUntilThreeSecondsAfterItWasAsked)
{
    using namespace std::chrono_literals;
    ManualTime time;
    const auto installation = AntiFraudClient::current().scopedOverride(std::make_shared<SilentAntiFraudClient>());
    const auto antiFraud = std::make_shared<JuicyScoreService>(*configuration, std::nullopt, log);
    // Replaces the fixture's order service with one that uses the real anti-fraud service, whose
    // timeout is under test here.
    orders = std::make_shared<BRKOrderService>(
        BRKOrderService::Dependencies{configuration, client, bus, antiFraud, log, orderId, demo});
    // The three seconds count from here, not from the call to create.
    antiFraud->startSessionIdRetrieval();
    time.advance(0s);
    time.advance(1s);
    bool isCreated = false;

    orders->create([&](const OrderResult& result) { isCreated = result.has_value(); });
    time.advance(0s);
    // One second has passed before create, so this reaches 2.999 seconds and nothing may be logged
    // yet. The next 2 ms reach 3.001 and let the order go out without an id, about two seconds
    // after create was called.
    time.advance(1999ms);
    EXPECT_EQ(log->messages, QStringList());
    time.advance(2ms);

    ASSERT_TRUE(waitUntil([&] { return isCreated; }));
    EXPECT_EQ(log->messages, QStringList({"Juicyscore token is null for create", "Bid created"}));
    EXPECT_FALSE(requests("/create").at(0).body.contains("session_id"));
}

} // namespace

} // namespace parvelo::test
