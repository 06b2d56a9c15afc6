/*
 * Runs the SDK's payment calls against the fixture's sandbox acquirer and compares the results
 * with the bodies sent and the charges made. pay() opens a new payment at each use, so a test that
 * needs the same payment twice calls openPayment() itself. lastBody() shows the latest request and
 * has to be read before the next call goes out. charges() adds up over a whole test, which is why
 * it tends to be checked at the end.
 */
#include "platform/core/device/Device.h"
#include "tests/acquiring/api/AcquiringFixture.h"

namespace parvelo::acquiring {
namespace {

namespace cards = test::cards;

// Lists a link-local address, fe80::1, ahead of a global one, so that a choice by position alone
// would send the wrong IP.
struct DeviceOnIPv6 : Device {
    std::vector<NetworkAddress> addresses() const override
    {
        return {{"eth0", NetworkAddress::Family::ipv6, "fe80::1"},
                {"eth0", NetworkAddress::Family::ipv6, "2001:db8::7"}};
    }
};

class PaymentCalls : public AcquiringFixture {
protected:
    Result<FinishAuthorizePayload> pay(const PaymentSourceData& source)
    {
        return call(&AcquiringSdk::finishAuthorize, {openPayment(), source});
    }

    // Reads the card text from the sandbox's state, since the requests do not show it. An unknown
    // payment gives an empty string, because missing JSON members read as undefined.
    QString cardText(const QString& paymentId) const
    {
        return QJsonValue(sandbox.state("acquiring"))["payments"][paymentId]["cardText"].toString();
    }

    // Puts a card on file through the sandbox itself, without a payment, so charges() stays at
    // zero.
    QJsonValue saveCard(const QString& number)
    {
        return sandbox.call("acquiring", "save_card", {{"customer_key", customer}, {"number", number}});
    }
};

TEST_F(PaymentCalls, ANewCardIsChargedOnceAndTravelsEncryptedOnly)
{
    // Kept in a named variable: a temporary would be gone at the end of this statement, before the
    // calls that need the address.
    const auto device = Device::current().scopedOverride(std::make_shared<DeviceOnIPv6>());
    const QString id = openPayment();
    EXPECT_EQ(call(&AcquiringSdk::check3DSVersion, {id, card(cards::approved)}).value().version, "1.0.0");

    const auto paid = call(&AcquiringSdk::finishAuthorize, {id, card(cards::approved), "a@example.com"}).value();

    EXPECT_EQ(paid.paymentState, (GetPaymentStatePayload{id, 1999, "order-1", PaymentStatus::confirmed}));
    // The same sum in two units: the payload holds 1999 kopecks, the response inside Done 19.99
    // roubles.
    EXPECT_EQ(std::get<finish_status::Done>(paid.responseStatus).response.amount, Decimal::parse("19.99"));
    EXPECT_TRUE(paid.rebillId);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(cardText(id), "PAN=2200000000000004;ExpDate=1225;CVV=123");
    EXPECT_EQ(lastBody()["IP"], Json("2001:0db8:0000:0000:0000:0000:0000:0007"));
    EXPECT_EQ(lastBody()["InfoEmail"], Json("a@example.com"));
    // Goes through all recorded requests because the version check is given the card as well,
    // before the payment.
    for (const auto& request : sandbox.requests("acquiring")) {
        EXPECT_FALSE(request.body.contains(cards::approved));
        EXPECT_FALSE(request.json().contains("Token"));
    }
}

TEST_F(PaymentCalls, ACardThatPaidCanBeChargedByItsRebillIdOrNamedByItsId)
{
    // This payment has to come first: it yields the rebill id and puts the card into the list read
    // below.
    const QString rebillId = pay(card(cards::approved)).value().rebillId.value();
    EXPECT_EQ(call(&AcquiringSdk::charge, {openPayment(), rebillId}).value().status, PaymentStatus::confirmed);

    const QString cardId = call(&AcquiringSdk::getCardList, {customer}).value().at(0).cardId;
    EXPECT_EQ(cardText(pay(payment_source::SavedCard{cardId, "321"}).value().paymentState.paymentId),
              "CVV=321;CardId=" + cardId);
    EXPECT_EQ(cardText(pay(payment_source::SavedCard{cardId}).value().paymentState.paymentId), "CardId=" + cardId);
    // One for the new card, one for the charge by rebill id and two for the saved card, with and
    // without its code.
    EXPECT_EQ(charges(), 4);
}

TEST_F(PaymentCalls, RefusalsCarryTheirCodeAndTakeNoMoney)
{
    const Error noMoney = failureOf(pay(card(cards::noMoney)));
    // Stops the test here on a mismatch, because the lines below dereference the result of
    // as<APIError>().
    ASSERT_TRUE(noMoney.is<APIError>());
    EXPECT_EQ(noMoney.code(), 1051);
    EXPECT_EQ(noMoney.as<APIError>()->failureError.value().paymentId, lastBody()["PaymentId"].asString());

    // A declined card is not an error: the call succeeds and the status alone tells that nothing
    // was paid.
    EXPECT_EQ(pay(card(cards::declined)).value().status, PaymentStatus::rejected);

    const QString rebillId = saveCard(cards::chargeNeedsCode)["RebillId"].toString();
    EXPECT_EQ(failureOf(call(&AcquiringSdk::charge, {openPayment(), rebillId})).code(), 104);
    EXPECT_EQ(charges(), 0);
}

TEST_F(PaymentCalls, APaymentWhoseAnswerIsLostIsNotSentAgain)
{
    // The answer is dropped after the acquirer has acted, so the caller sees a failure although
    // the money was taken. A retry would risk a second charge, hence exactly one request and one
    // charge below.
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .drop = test::Drop::afterHandling});

    EXPECT_FALSE(pay(card(cards::approved)));

    EXPECT_EQ(sandbox.requests("acquiring", "/FinishAuthorize").size(), 1U);
    EXPECT_EQ(charges(), 1);
}

// The acquirer ends a payment that nobody pays at its due date, or after its default day where Init names none, and
// acts on no paying request for it after that.
TEST_F(PaymentCalls, APaymentThatNobodyPaysExpiresAtItsDueDateOrAfterADay)
{
    using namespace std::chrono_literals;
    const auto pass = [this](std::chrono::seconds span) {
        sandbox.call("acquiring", "pass_time", {{"seconds", static_cast<double>(span.count())}});
    };
    const auto status = [this](const QString& id) { return call(&AcquiringSdk::getPaymentState, {id}).value().status; };
    // A card that can pay, so that the refusals at the end come from the expired payments and not
    // from the card.
    const QString rebillId = saveCard(cards::approved)["RebillId"].toString();
    // Read against the acquirer's date, which the time passed below moves on.
    const PaymentInitData dueInAnHour{
        .amount = 1999, .orderId = "order-1", .redirectDueDate = QDateTime::currentDateTimeUtc().addSecs(3600)};
    const QString dated = call(&AcquiringSdk::initPayment, dueInAnHour).value().paymentId;
    const QString undated = openPayment();

    // The steps stop a minute on either side of each limit: 59 minutes and then 61 for the dated
    // payment. Adding 22 hours 58 minutes to 61 minutes gives 23 hours 59 minutes for the undated
    // one, and the last two minutes take it past the day.
    pass(1h - 1min);
    EXPECT_EQ(status(dated), PaymentStatus::new_);
    pass(2min);
    EXPECT_EQ(status(dated), PaymentStatus::deadlineExpired);
    EXPECT_EQ(status(undated), PaymentStatus::new_);
    pass(24h - 1h - 2min);
    EXPECT_EQ(status(undated), PaymentStatus::new_);
    pass(2min);
    EXPECT_EQ(status(undated), PaymentStatus::deadlineExpired);

    for (const QString& expired : {dated, undated}) {
        const Error refused = failureOf(call(&AcquiringSdk::charge, {expired, rebillId}));
        EXPECT_EQ(refused.code(), 108) << refused.localizedDescription().toStdString();
        // The refused charge must not move the payment out of its final status.
        EXPECT_EQ(status(expired), PaymentStatus::deadlineExpired);
    }
    EXPECT_EQ(charges(), 0);
}

TEST_F(PaymentCalls, TheOlderRecordsFollowASlowPayment)
{
    const auto opened = call(&AcquiringSdk::initPaymentResponse, {.amount = 15050, .orderId = "o"}).value();
    const GetPaymentStateData payment{QString::number(opened.paymentId)};
    const PaymentFinishData finish{
        .paymentId = opened.paymentId, .paymentSource = card(cards::slow), .sendEmail = true};

    EXPECT_EQ(call(&AcquiringSdk::finishAuthorizeResponse, finish).value().paymentStatus, PaymentStatus::authorizing);
    // sendEmail is set but no address is given, so the body says false.
    EXPECT_EQ(lastBody()["SendEmail"], Json(false));
    // The slow payment is still authorizing at this first look and confirmed at the next, so the
    // order of the two state calls matters.
    EXPECT_EQ(call(&AcquiringSdk::getPaymentState, payment).value().status, PaymentStatus::authorizing);

    const auto state = call(&AcquiringSdk::getPaymentStateResponse, payment).value();
    EXPECT_EQ(state.status, PaymentStatus::confirmed);
    EXPECT_EQ(state.amount, Decimal::parse("150.5"));
}

TEST_F(PaymentCalls, WalletTokensGoAsTheyAreButYandexPayNotToTheVersionCheck)
{
    EXPECT_TRUE(pay(payment_source::YandexPay{"eQ=="}));
    EXPECT_EQ(lastBody()["Source"], Json("YandexPay"));
    EXPECT_EQ(lastBody()["EncryptedPaymentData"], Json("eQ=="));

    EXPECT_TRUE(call(&AcquiringSdk::check3DSVersion, {openPayment(), payment_source::ApplePay{"YQ=="}}));
    EXPECT_EQ(lastBody()["Source"], Json("ApplePay"));

    // Payment "1" was not opened with the sandbox, so the answer is queued by hand. What counts is
    // the body: YandexPay adds neither Source nor its token to the version check.
    answerNext(R"({"Success":true,"ErrorCode":"0","Version":"2.1.0"})");
    EXPECT_TRUE(call(&AcquiringSdk::check3DSVersion, {"1", payment_source::YandexPay{"eQ=="}}));
    EXPECT_EQ(lastBody().asObject()->keys(), QStringList({"PaymentId", "TerminalKey"}));
}

} // namespace
} // namespace parvelo::acquiring
