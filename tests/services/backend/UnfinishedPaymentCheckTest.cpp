#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "tests/records/SampleRecord.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>
#include <vector>

namespace parvelo::test {
namespace {

using namespace sample_record;
using namespace unfinished_payment;
using acquiring::PaymentStatus;

const QByteArray otherCustomer = "other";
/// How long the issuer's result of a bank page may still reach the acquirer after the page went.
constexpr Seconds payingWindow{9};

/// Answers every look-up with one state, or keeps the answers back while `isHolding`, and confirms every report.
class ScriptedAcquirer final : public IAcquiringFacade {
public:
    std::shared_ptr<AcquiringFacadeDelegate> delegate() const override { return nullptr; }
    void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> /*delegate*/) override {}
    void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> /*uiProvider*/, const QString& /*terminalKey*/,
                 const QString& /*publicKey*/, const acquiring::PaymentSourceData& /*paymentSource*/,
                 const acquiring::PaymentFlow& /*paymentFlow*/,
                 std::shared_ptr<acquiring::PaymentJournal> /*journal*/) override
    {
    }
    void paymentState(const QString& /*terminalKey*/, const QString& /*publicKey*/, const QString& paymentId,
                      PaymentStateCompletion completion) override
    {
        askedFor.push_back(paymentId);
        if (isHolding)
            held.push_back(std::move(completion));
        else
            completion(state);
    }

    Result<acquiring::GetPaymentStatePayload> state = std::unexpected(Error("Transport", 28, "timed out"));
    std::vector<QString> askedFor;
    bool isHolding = false;
    std::vector<PaymentStateCompletion> held;
};

class ConfirmingPaymentService final : public IPaymentService {
public:
    void confirmPayment(const PaymentDetails& details, ConfirmationCompletion completion) override
    {
        reports.push_back(details);
        completion({.result = answer, .stage = BRKOrderStage::paid});
    }
    void confirmPaymentFailure(const QString& /*orderId*/, const std::optional<QString>& /*paymentId*/,
                               const acquiring::PaymentSourceData& /*paymentSource*/,
                               FailureCompletion /*completion*/) override
    {
    }

    PaymentConfirmationResult answer = PaymentConfirmationResult::confirmationSuccess;
    std::vector<PaymentDetails> reports;
};

/// What is left of the record after a look.
enum class Left { nothing, record, settledMark };

struct LookUp {
    std::string name;
    std::optional<PaymentStatus> status;
    QByteArray customer;
    std::size_t expectedIndex;
    Left left;
    bool isReported = false;
    std::optional<QDateTime> payingDeadline = pastDeadline;
};

class UnfinishedPaymentCheckTest : public testing::TestWithParam<LookUp> {};

TEST_P(UnfinishedPaymentCheckTest, ReportsOnlyTheOwnersPaymentThatTookMoneyAndKeepsTheRecordUnlessNoneWasTaken)
{
    const LookUp& lookUp = GetParam();
    const auto records = PaymentRecords::open(":memory:");
    auto claim = openedPayment(*records, lookUp.payingDeadline);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    if (lookUp.status) {
        acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = *lookUp.status};
    }
    const auto payments = std::make_shared<ConfirmingPaymentService>();

    std::vector<UnfinishedPayment> outcomes;
    claim.reset();
    UnfinishedPaymentCheck(records, acquirer, payments, payingWindow)
        .check(orderKey, lookUp.customer, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });

    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].index(), lookUp.expectedIndex);
    EXPECT_EQ(acquirer->askedFor, std::vector<QString>{"700001"});
    const auto record = records->find(orderKey).value();
    EXPECT_EQ(record ? (record->settledAt ? Left::settledMark : Left::record) : Left::nothing, lookUp.left);
    EXPECT_FALSE(records->isUnderWay(orderKey));
    ASSERT_EQ(payments->reports.size(), lookUp.isReported ? 1U : 0U);
    if (lookUp.isReported) {
        EXPECT_EQ(payments->reports[0].appId, "order-1");
        EXPECT_EQ(payments->reports[0].paymentId, "700001");
        EXPECT_EQ(payments->reports[0].paymentSource.index(),
                  acquiring::PaymentSourceData(acquiring::payment_source::SavedCard{}).index());
    }
}

constexpr std::size_t none = 0;
constexpr std::size_t reported = 1;
constexpr std::size_t underWay = 2;
constexpr std::size_t unknown = 3;
constexpr std::size_t anotherCustomers = 4;
using enum Left;

INSTANTIATE_TEST_SUITE_P(
    States, UnfinishedPaymentCheckTest,
    testing::Values(LookUp{"Confirmed", PaymentStatus::confirmed, owner, reported, settledMark, true},
                    LookUp{"Authorized", PaymentStatus::authorized, owner, reported, settledMark, true},
                    LookUp{"Rejected", PaymentStatus::rejected, owner, none, nothing},
                    LookUp{"NeverPaid", PaymentStatus::new_, owner, none, nothing},
                    LookUp{"NewWhileItsPayingRequestMayArrive", PaymentStatus::new_, owner, underWay, record, false,
                           comingDeadline},
                    LookUp{"Confirming", PaymentStatus::confirming, owner, reported, settledMark, true},
                    LookUp{"Refunded", PaymentStatus::refunded, owner, none, nothing},
                    LookUp{"WithTheBank", PaymentStatus::authorizing, owner, underWay, record},
                    // Its page was closed long ago, and nothing has come of it.
                    LookUp{"InAChallengeWhosePageWasClosed", PaymentStatus::checking3ds, owner, none, nothing},
                    LookUp{"LookUpFailed", std::nullopt, owner, unknown, record},
                    LookUp{"AnotherCustomersPaid", PaymentStatus::confirmed, otherCustomer, anotherCustomers, record},
                    LookUp{"AnotherCustomersWithTheBank", PaymentStatus::authorizing, otherCustomer, anotherCustomers,
                           record},
                    LookUp{"AnotherCustomersRejected", PaymentStatus::rejected, otherCustomer, none, nothing}),
    [](const auto& each) { return each.param.name; });

/// A payment whose bank page was closed, with the record's window nine more seconds, or one left in its challenge by a
/// purchase that ended on its page without a note, and the states in which the looks three seconds apart find it.
struct AwaitedLook {
    std::string name;
    std::vector<PaymentStatus> states;
    std::size_t expectedIndex;
    Left left;
    bool isNoted = true;
};

class AwaitedLookTest : public testing::TestWithParam<AwaitedLook> {};

TEST_P(AwaitedLookTest, IsAskedAboutUntilItMovesOrTheWindowEndsAndThenTookNothingIfItIsStillInItsChallenge)
{
    const AwaitedLook& look = GetParam();
    ManualTime time;
    const auto records = PaymentRecords::open(":memory:");
    openedPayment(*records,
                  look.isNoted ? std::optional(time.now().addSecs(9)) : std::optional<QDateTime>(std::nullopt));
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    const auto state = [](PaymentStatus status) {
        return acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = status};
    };

    std::vector<UnfinishedPayment> outcomes;
    acquirer->state = state(look.states.front());
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), payingWindow)
        .check(orderKey, owner, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });
    for (std::size_t next = 1; next < look.states.size(); ++next) {
        EXPECT_TRUE(outcomes.empty()) << "Decided at look " << next;
        acquirer->state = state(look.states[next]);
        time.advance(std::chrono::seconds(3));
    }
    time.advance(std::chrono::seconds(60));

    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].index(), look.expectedIndex);
    EXPECT_EQ(acquirer->askedFor.size(), look.states.size());
    const auto record = records->find(orderKey).value();
    EXPECT_EQ(record ? (record->settledAt ? Left::settledMark : Left::record) : Left::nothing, look.left);
}

constexpr PaymentStatus closedPage = PaymentStatus::checking3ds;

INSTANTIATE_TEST_SUITE_P(
    Awaited, AwaitedLookTest,
    testing::Values(
        AwaitedLook{
            "ClosedPageConfirmedMeanwhile", {closedPage, closedPage, PaymentStatus::confirmed}, reported, settledMark},
        AwaitedLook{"ClosedPageUnchangedToTheEnd", {closedPage, closedPage, closedPage, closedPage}, none, nothing},
        AwaitedLook{"ClosedPageMovedOnWithTheBank", {closedPage, PaymentStatus::authorizing}, underWay, record},
        // The page went with the purchase, whose result may still come for the window from the first look.
        AwaitedLook{"LeftInItsChallengeConfirmedMeanwhile",
                    {closedPage, PaymentStatus::confirmed},
                    reported,
                    settledMark,
                    false},
        AwaitedLook{"LeftInItsChallengeUnchangedToTheEnd",
                    {closedPage, closedPage, closedPage, closedPage},
                    none,
                    nothing,
                    false}),
    [](const auto& each) { return each.param.name; });

TEST(UnfinishedPaymentCheckTest, KeepsTheRecordWhileTheBackendHasNotConfirmedTheReport)
{
    const auto records = PaymentRecords::open(":memory:");
    openedPayment(*records);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::confirmed};
    const auto payments = std::make_shared<ConfirmingPaymentService>();
    payments->answer = PaymentConfirmationResult::confirmationPending;

    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, payments, payingWindow).check(orderKey, owner, [&](auto found) {
        outcome = found;
    });

    ASSERT_TRUE(outcome && std::holds_alternative<Reported>(*outcome));
    ASSERT_TRUE(records->find(orderKey).value());
    EXPECT_FALSE(records->find(orderKey).value()->settledAt);
}

TEST(UnfinishedPaymentCheckTest, APaymentThatThisProcessRunsIsUnderWayWithoutALookUp)
{
    const auto records = PaymentRecords::open(":memory:");
    const auto claim = records->claim(sampleRecord());
    ASSERT_TRUE(claim && *claim);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();

    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), payingWindow)
        .check(orderKey, owner, [&](auto found) { outcome = found; });

    EXPECT_TRUE(outcome && std::holds_alternative<UnderWay>(*outcome));
    EXPECT_TRUE(acquirer->askedFor.empty());
}

/// What the first of two looks at one payment learns, and so what the second, which waits for it, makes of it.
struct SecondLook {
    std::string name;
    std::optional<PaymentStatus> firstFinds;
    std::size_t secondIndex;
    std::size_t looks;
};

class SecondLookTest : public testing::TestWithParam<SecondLook> {};

TEST_P(SecondLookTest, WaitsForTheFirstAndAsksAgainOnlyIfItLeftTheRecord)
{
    const SecondLook& look = GetParam();
    const auto records = PaymentRecords::open(":memory:");
    openedPayment(*records);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->isHolding = true;
    const UnfinishedPaymentCheck check(records, acquirer, std::make_shared<ConfirmingPaymentService>(), payingWindow);

    std::optional<UnfinishedPayment> first;
    std::optional<UnfinishedPayment> second;
    auto firstCheck = check;
    firstCheck.check(orderKey, owner, [&](auto found) { first = found; });
    auto secondCheck = check;
    secondCheck.check(orderKey, owner, [&](auto found) { second = found; });
    runMainLoop();
    EXPECT_FALSE(second) << "The second look began while the first had no answer";
    ASSERT_EQ(acquirer->held.size(), 1U);

    const auto state = [](PaymentStatus status) {
        return acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = status};
    };
    acquirer->isHolding = false;
    acquirer->state = look.firstFinds ? state(*look.firstFinds) : acquirer->state;
    // The answer is given, and its request goes with what it held.
    std::exchange(acquirer->held, {}).front()(acquirer->state);
    acquirer->state = state(PaymentStatus::rejected);
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return second.has_value(); }));
    EXPECT_EQ(second->index(), look.secondIndex);
    EXPECT_EQ(acquirer->askedFor.size(), look.looks);
    EXPECT_FALSE(records->isUnderWay(orderKey));
}

INSTANTIATE_TEST_SUITE_P(FirstLook, SecondLookTest,
                         testing::Values(SecondLook{"Failed", std::nullopt, none, 2},
                                         SecondLook{"StillWithTheBank", PaymentStatus::authorizing, none, 2},
                                         SecondLook{"TookNoMoney", PaymentStatus::rejected, none, 1},
                                         SecondLook{"TookTheMoney", PaymentStatus::confirmed, underWay, 1}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
