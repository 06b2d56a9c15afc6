/*
 * Drives PaymentService against a scripted order service and a clock moved by hand, so that
 * retries and waits need neither network nor real delay. A helper of the fixture starts a
 * confirmation, whose completion stays pending in ScriptedOrderService until the test answers it.
 * The tests then compare the recorded calls, the body of the last fill and what was delivered. An
 * answer must follow the call it belongs to, since the script holds just the latest completion.
 */
#include "ParveloSDK/Services/Orders/Payment/PaymentService.h"
#include "ParveloSDK/Services/Orders/DemoFlowService.h"
#include "ParveloSDK/Services/Orders/Payment/OrderBusinessService.h"
#include "tests/services/backend/Fakes.h"
#include "tests/services/backend/ScriptedOrderService.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;
using namespace acquiring::payment_source;
using Confirmation = PaymentConfirmationResult;
using FailureResult = PaymentFailureConfirmationDetails::Result;
using enum BRKOrderStage;

const OrderResult offline = failedWith(BRKOrderServiceErrorCode::networking);

class PaymentServiceTest : public testing::Test {
protected:
    // Returns with the fill still unanswered. Earlier confirmations and calls are dropped, so one
    // test can run it repeatedly; fills is kept.
    void confirm(const acquiring::PaymentSourceData& source = ParentPayment{"rebill"})
    {
        confirmations.clear();
        orders->calls.clear();
        service->confirmPayment({"A1", "700", std::nullopt, source},
                                [this](auto answer) { confirmations.push_back(answer); });
    }

    // The completion must run inside answer(): value() throws if nothing was delivered by then.
    // Unlike confirm(), this does not clear the recorded calls.
    PaymentFailureConfirmationDetails
    confirmFailure(const OrderResult& answer, const acquiring::PaymentSourceData& source = ParentPayment{"rebill"})
    {
        std::optional<PaymentFailureConfirmationDetails> details;
        service->confirmPaymentFailure("A1", std::nullopt, source, [&](auto value) { details = value; });
        orders->answer(answer);
        return details.value();
    }

    // Needs at least one recorded payment fill. The reference points into fills, so a further fill
    // may invalidate it.
    const Json& lastValues() const { return orders->fills.back()["values"]; }

    // Declared before service, so the clock outlives it at teardown.
    ManualTime time;
    std::shared_ptr<ScriptedOrderService> orders = std::make_shared<ScriptedOrderService>();
    std::shared_ptr<DemoFlowService> demo = std::make_shared<DemoFlowService>();
    std::unique_ptr<PaymentService> service = std::make_unique<PaymentService>(orders, demo);
    std::vector<PaymentConfirmationDetails> confirmations;
};

TEST_F(PaymentServiceTest, FollowsTheOrderToItsFinalStage)
{
    struct Case {
        std::vector<OrderResult> answers;
        QStringList calls;
        Confirmation result;
    };
    // Payment leads to a complete call when it answers the fill, as in the fourth case, but to
    // another resume when it answers a resume, as in the third.
    const std::vector<Case> cases{
        {{orderIn(paid)}, {"fill A1"}, Confirmation::confirmationSuccess},
        {{offline, orderIn(paid)}, {"fill A1", "resume A1"}, Confirmation::confirmationSuccess},
        {{orderIn(filling), orderIn(payment), orderIn(canceled)},
         {"fill A1", "resume A1", "resume A1"},
         Confirmation::orderCancelled},
        {{orderIn(payment), orderIn(rejected)}, {"fill A1", "complete A1 payment"}, Confirmation::rejected},
    };
    for (const auto& [answers, calls, result] : cases) {
        confirm();
        for (const OrderResult& answer : answers) {
            orders->answer(answer);
            // Long enough for a delayed resume to go out before the next answer is given.
            time.advance(1s);
        }
        EXPECT_EQ(orders->calls, calls);
        ASSERT_EQ(confirmations.size(), 1U);
        EXPECT_EQ(confirmations[0].result, result);
        // The last answer of a case must hold an order, as there is no stage to read from an
        // error.
        EXPECT_EQ(confirmations[0].stage, answers.back()->orderStatusResponse.stage);
        EXPECT_EQ(confirmations[0].rejection.rejectionInfo.has_value(), result == Confirmation::rejected);
    }
}

TEST_F(PaymentServiceTest, TenResumesASecondAfterEachAnswerEndAsPending)
{
    confirm();
    orders->answer(orderIn(payment));
    orders->answer(orderIn(payment));
    // The wait runs from the answer, not from the call: a resume stays open for 3 s, then 990 ms
    // bring nothing and 10 ms more bring the next one. Even attempts fail, which neither ends the
    // polling nor restarts the count.
    for (int attempt = 1; attempt <= 10; ++attempt) {
        ASSERT_EQ(orders->calls.count("resume A1"), attempt);
        EXPECT_TRUE(confirmations.empty());
        time.advance(3s);
        orders->answer(attempt % 2 ? orderIn(payment) : offline);
        time.advance(990ms);
        ASSERT_EQ(orders->calls.count("resume A1"), attempt);
        time.advance(10ms);
    }

    // One fill, one complete and ten resumes. The confirmation that ends the polling has no stage,
    // although earlier answers named one.
    EXPECT_EQ(orders->calls.size(), 12);
    ASSERT_EQ(confirmations.size(), 1U);
    EXPECT_EQ(confirmations[0].result, Confirmation::confirmationPending);
    EXPECT_FALSE(confirmations[0].stage);
}

TEST_F(PaymentServiceTest, PollingStopsWithTheService)
{
    confirm();
    orders->answer(offline);
    // The failed fill brought a resume at once; this failure of the resume leaves the service
    // waiting to send another.
    orders->answer(offline);

    service.reset();
    time.advance(1min);

    EXPECT_EQ(orders->calls, (QStringList{"fill A1", "resume A1"}));
    EXPECT_TRUE(confirmations.empty());
}

TEST_F(PaymentServiceTest, TheDemosLateSuccessIsPaidButReportedAsPending)
{
    demo->setDemoFlow(DemoFlowState::pendingPaymentSuccess);

    confirm();
    EXPECT_EQ(lastValues()["demoFlow"], Json("payment-pending"));
    // Paid does not end the flow in this demo state: the service fills a second time, and the paid
    // answer to that is delivered as pending with the stage paid.
    orders->answer(orderIn(paid));
    EXPECT_EQ(lastValues()["demoFlow"], Json("payment-success"));
    orders->answer(orderIn(paid));

    ASSERT_EQ(confirmations.size(), 1U);
    EXPECT_EQ(confirmations[0].result, Confirmation::confirmationPending);
    EXPECT_EQ(confirmations[0].stage, paid);
}

TEST_F(PaymentServiceTest, TheReportsNameTheKindOfSourceAndNoneOfItsSecrets)
{
    struct Case {
        acquiring::PaymentSourceData source;
        QString operation;
        Json cardType;
        Json maskedPan;
    };
    // Fields left out are null, which is also what reading an absent member must give. The masked
    // number keeps the first six and the last four digits.
    const std::vector<Case> cases{
        {CardNumber{"2200 7001 2345 6789", "1230", "secret"}, "first-pay", {}, "2200 70** **** 6789"},
        {SavedCard{"1", "secret"}, "recurrent-first-pay"},
        {ParentPayment{"secret"}, "recurrent-first-pay"},
        {ApplePay{"secret"}, "first-pay", "AP"},
        {YandexPay{"secret"}, "first-pay"},
    };
    for (const auto& [source, operation, cardType, maskedPan] : cases) {
        confirm(source);
        EXPECT_EQ(lastValues()["payment"]["operationType"], Json(operation));
        EXPECT_EQ(lastValues()["payment"]["cardType"], cardType);
        EXPECT_EQ(lastValues()["payment"]["maskedPan"], maskedPan);
        EXPECT_FALSE(lastValues().serialize().contains("secret"));

        // The fill from confirm() is still open here; the report replaces it as the latest call
        // and so gets the answer.
        confirmFailure(offline, source);
        Json::Object failure{
            {"operationType", QString("fail-" + operation)}, {"hookVersion", "3"}, {"paymentApp", "SDK"}};
        failure.setIfPresent("cardType", cardType.asString());
        // Compares the whole object, so a masked number or other extra member in a failure report
        // would fail here.
        EXPECT_EQ(lastValues(), Json(Json::Object{{"payment", failure}}));
    }
}

TEST_F(PaymentServiceTest, AFailedPaymentIsJudgedByTheStageAlone)
{
    demo->setDemoFlow(DemoFlowState::paymentFail);
    for (const auto& [stage, result] : {std::pair{payment, FailureResult::tryToPayAgain},
                                        {paid, FailureResult::alreadyPaid},
                                        {canceled, FailureResult::cancelled},
                                        {rejected, FailureResult::rejected},
                                        {paymentFail, FailureResult::fillFailed}}) {
        const auto details = confirmFailure(orderIn(stage));
        EXPECT_EQ(details.result, result);
        EXPECT_EQ(details.stage, stage);
        EXPECT_EQ(details.paymentAttemptNumber, 2);
        EXPECT_FALSE(details.error);
    }

    // With no order to judge by, the result is the one that the paymentFail stage gives, but with
    // an error and no stage.
    const auto details = confirmFailure(offline);
    EXPECT_EQ(details.result, FailureResult::fillFailed);
    EXPECT_TRUE(details.error && !details.stage);
    EXPECT_EQ(lastValues()["demoFlow"], Json("payment-fail"));
    // Covers all six reports, as the calls were not cleared: even a networking failure is not
    // followed by a resume.
    EXPECT_EQ(orders->calls.count("fill A1"), orders->calls.size());
}

TEST(OrderBusinessServiceTest, ASavedCardOrTheWalletIsAPaymentMethod)
{
    struct FakeWallet final : IApplePayService {
        bool canMakePayments() const override { return canPay; }
        void presentPaymentRequest(const Decimal&, AuthorizationCompletion) override {}

        bool canPay = false;
    };
    const auto wallet = std::make_shared<FakeWallet>();
    const OrderBusinessService service(wallet);
    const OrderStatus withoutCards("", {});

    EXPECT_TRUE(service.hasPaymentMethods(OrderStatus("", {.cards = {{"1", "rebill"}}})));
    EXPECT_FALSE(service.hasPaymentMethods(withoutCards));
    // Changed after the service was built: the wallet is asked at each query, not once at
    // construction.
    wallet->canPay = true;
    EXPECT_TRUE(service.hasPaymentMethods(withoutCards));
}

} // namespace

} // namespace parvelo::test
