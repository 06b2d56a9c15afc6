#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "tests/records/SampleRecord.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"
#include "tests/support/records/AwaitRecords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace parvelo::test {
namespace {

using namespace sample_record;
using namespace unfinished_payment;
using acquiring::PaymentStatus;

const QByteArray otherCustomer = "other";
/// How long the issuer's result of a challenge may still reach the acquirer after it began.
constexpr Seconds challengeLife{9};

/// Answers every look-up with one state, or keeps the answers back while `isHolding`, and confirms every report.
class ScriptedAcquirer final : public IAcquiringFacade {
public:
    std::shared_ptr<AcquiringFacadeDelegate> delegate() const override { return nullptr; }
    void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> /*delegate*/) override {}
    void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> /*uiProvider*/, const QString& /*terminalKey*/,
                 const QString& /*publicKey*/, const acquiring::PaymentSourceData& /*paymentSource*/,
                 const acquiring::PaymentFlow& /*paymentFlow*/, acquiring::PaymentJournalRef /*journal*/) override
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
    // Whoever asked hears, before the answer, that the look waits for the acquirer.
    QStringList heard;
    claim.reset();
    UnfinishedPaymentCheck(records, acquirer, payments, challengeLife)
        .check(
            orderKey, lookUp.customer,
            [&](UnfinishedPayment outcome) {
                heard << "answered";
                outcomes.push_back(outcome);
            },
            [&](UnfinishedPaymentCheck::Wait wait) {
                heard << (wait == UnfinishedPaymentCheck::Wait::forTheAcquirer ? "waits for the acquirer"
                                                                               : "waits for the records");
            });
    EXPECT_TRUE(outcomes.empty()) << "The record was read on the main thread";
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(heard, (QStringList{"waits for the acquirer", "answered"}));
    EXPECT_EQ(outcomes[0].index(), lookUp.expectedIndex);
    EXPECT_EQ(acquirer->askedFor, std::vector<QString>{"700001"});
    // An open payment comes with the look's claim, which the payment that finishes it holds.
    if (const auto* open = std::get_if<Open>(&outcomes[0])) {
        EXPECT_EQ(open->paymentId, "700001");
        EXPECT_TRUE(open->claim && records->isUnderWay(orderKey));
    }
    outcomes.clear();
    // The look's settling of the record is written off the main thread, and the order is held until it is.
    ASSERT_TRUE(waitUntil([&] { return !records->isUnderWay(orderKey); }));
    const auto record = awaitFind(*records, orderKey).value();
    EXPECT_EQ(record ? (record->settledAt ? Left::settledMark : Left::record) : Left::nothing, lookUp.left);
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
constexpr std::size_t open = 5;
constexpr std::size_t withTheBank = 6;
constexpr std::size_t inAnotherPurchase = 8;
using enum Left;

INSTANTIATE_TEST_SUITE_P(
    States, UnfinishedPaymentCheckTest,
    testing::Values(
        LookUp{"Confirmed", PaymentStatus::confirmed, owner, reported, settledMark, true},
        LookUp{"Authorized", PaymentStatus::authorized, owner, reported, settledMark, true},
        LookUp{"Rejected", PaymentStatus::rejected, owner, none, nothing},
        // The acquirer acts on one paying request per payment: a NEW one is finished by its id, whether
        // or not its paying request may still arrive.
        LookUp{"NeverPaid", PaymentStatus::new_, owner, open, record},
        LookUp{"NewWhileItsPayingRequestMayArrive", PaymentStatus::new_, owner, open, record, false, comingDeadline},
        LookUp{"AnotherCustomersNew", PaymentStatus::new_, otherCustomer, anotherCustomers, record, false,
               comingDeadline},
        LookUp{"Confirming", PaymentStatus::confirming, owner, reported, settledMark, true},
        LookUp{"Refunded", PaymentStatus::refunded, owner, none, nothing},
        LookUp{"WithTheBank", PaymentStatus::authorizing, owner, underWay, record},
        // Its challenge's noted life has passed, but the acquirer has not ended it: the money may still move.
        LookUp{"InAChallengeWhoseLifeHasPassed", PaymentStatus::checking3ds, owner, withTheBank, record},
        LookUp{"InAChallengeThatLives", PaymentStatus::checking3ds, owner, withTheBank, record, false, comingDeadline},
        LookUp{"LookUpFailed", std::nullopt, owner, unknown, record},
        LookUp{"AnotherCustomersPaid", PaymentStatus::confirmed, otherCustomer, anotherCustomers, record},
        LookUp{"AnotherCustomersWithTheBank", PaymentStatus::authorizing, otherCustomer, anotherCustomers, record},
        LookUp{"AnotherCustomersRejected", PaymentStatus::rejected, otherCustomer, none, nothing}),
    [](const auto& each) { return each.param.name; });

/// A payment in its challenge, with the record noting its life nine more seconds, or none where a purchase of an older
/// release ended on its page: the look tells at once, and never waits for the bank.
TEST(UnfinishedPaymentCheckTest, APaymentInItsChallengeIsWithTheBankAtOnceUntilTheAcquirerEndsIt)
{
    for (const bool isNoted : {true, false}) {
        ManualTime time;
        const auto records = PaymentRecords::open(":memory:");
        openedPayment(*records, isNoted ? std::optional(time.now().addSecs(9)) : std::optional<QDateTime>());
        const auto acquirer = std::make_shared<ScriptedAcquirer>();
        acquirer->state =
            acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::checking3ds};
        UnfinishedPaymentCheck check(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife);

        std::vector<UnfinishedPayment> outcomes;
        check.check(orderKey, owner, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });
        ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 1U; }));
        ASSERT_TRUE(std::holds_alternative<WithTheBank>(outcomes[0]));
        EXPECT_EQ(std::get<WithTheBank>(outcomes[0]).timeLeft, Seconds(9));
        EXPECT_EQ(acquirer->askedFor.size(), 1U);
        ASSERT_TRUE(awaitFind(*records, orderKey).value());

        time.advance(Seconds(8));
        check.check(orderKey, owner, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });
        ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2U; }));
        EXPECT_EQ(std::get<WithTheBank>(outcomes[1]).timeLeft, Seconds(1));

        // Past the noted life the acquirer still holds the challenge: it is with the bank, with no time to name.
        time.advance(Seconds(1));
        check.check(orderKey, owner, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });
        ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 3U; }));
        ASSERT_TRUE(std::holds_alternative<WithTheBank>(outcomes[2]));
        EXPECT_EQ(std::get<WithTheBank>(outcomes[2]).timeLeft, std::nullopt);
        ASSERT_TRUE(awaitFind(*records, orderKey).value());

        // The acquirer ends it at its own time-out, and only then does the order give way.
        acquirer->state->status = PaymentStatus::rejected;
        check.check(orderKey, owner, [&](UnfinishedPayment outcome) { outcomes.push_back(outcome); });
        ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 4U; }));
        EXPECT_TRUE(std::holds_alternative<None>(outcomes[3]));
        EXPECT_FALSE(awaitFind(*records, orderKey).value());
    }
}

// A later start finds a challenge whose opening answer was read 35 s after its paying request went, as the process that
// sent it left the record: the time left is told from the request's going, the earliest moment at which the acquirer
// can have opened it, while the order stays held for the challenge's life from the answer's reading.
TEST(UnfinishedPaymentCheckTest, ALaterStartTellsAChallengesTimeLeftFromItsPayingRequestsGoing)
{
    ManualTime time;
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const Seconds life = acquiring::challengeLife(Seconds(40));
    const Seconds travel(35);
    {
        const auto records = PaymentRecords::open(path);
        const auto claim = awaitClaim(*records, sampleRecord()).value();
        ASSERT_TRUE(claim);
        std::optional<Result<void>> noted;
        claim->notePayingRequest("700001", acquiring::payingWindow(Seconds(40)),
                                 [&](const Result<void>& each) { noted = each; });
        ASSERT_TRUE(waitUntil([&] { return noted.has_value(); }));
        ASSERT_TRUE(*noted);
        // The kit notes the answer's reading before the challenge that it opened.
        time.advance(travel);
        claim->notePayingAnswerRead("700001");
        claim->noteChallengeBegan("700001", life);
        bool isWritten = false;
        records->whenOpened([&] { isWritten = true; });
        ASSERT_TRUE(waitUntil([&] { return isWritten; }));
    }

    const Seconds sinceTheAnswer(40);
    time.advance(sinceTheAnswer);
    const auto records = PaymentRecords::open(path);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::checking3ds};
    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), life)
        .check(orderKey, owner, [&](auto found) { outcome = found; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));

    ASSERT_TRUE(std::holds_alternative<WithTheBank>(*outcome));
    const std::optional<Seconds> told = std::get<WithTheBank>(*outcome).timeLeft;
    ASSERT_TRUE(told);
    // The notes waited for the file in real time, which moves the deadline on by a few milliseconds.
    EXPECT_NEAR(told->count(), (life - travel - sinceTheAnswer).count(), 0.5);
    const auto held = awaitFind(*records, orderKey).value()->arrivalTimeLeft(time.clock());
    ASSERT_TRUE(held);
    EXPECT_NEAR(held->count(), (life - sinceTheAnswer).count(), 0.5);
}

TEST(UnfinishedPaymentCheckTest, KeepsTheRecordWhileTheBackendHasNotConfirmedTheReport)
{
    const auto records = PaymentRecords::open(":memory:");
    openedPayment(*records);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::confirmed};
    const auto payments = std::make_shared<ConfirmingPaymentService>();
    payments->answer = PaymentConfirmationResult::confirmationPending;

    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, payments, challengeLife).check(orderKey, owner, [&](auto found) {
        outcome = found;
    });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));

    ASSERT_TRUE(outcome && std::holds_alternative<Reported>(*outcome));
    ASSERT_TRUE(awaitFind(*records, orderKey).value());
    EXPECT_FALSE(awaitFind(*records, orderKey).value()->settledAt);
}

TEST(UnfinishedPaymentCheckTest, APaymentThatThisProcessRunsIsInAnotherPurchaseWithoutALookUp)
{
    const auto records = PaymentRecords::open(":memory:");
    const auto claim = awaitClaim(*records, sampleRecord());
    ASSERT_TRUE(claim && *claim);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();

    std::optional<UnfinishedPayment> outcome;
    bool waited = false;
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife)
        .check(
            orderKey, owner, [&](auto found) { outcome = found; }, [&](auto) { waited = true; });

    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<InAnotherPurchase>(*outcome));
    EXPECT_FALSE(waited) << "A look that only read the record told that it waited";
    EXPECT_TRUE(acquirer->askedFor.empty());
}

// The purchase that ran the payment lets go of the order just after a look was asked, before the look's first turn:
// the look finds the order free, and asks the acquirer about the payment, rather than tell of a purchase that is gone.
TEST(UnfinishedPaymentCheckTest, AnOrderLetGoOfBeforeTheLooksFirstTurnIsLookedAt)
{
    const auto records = PaymentRecords::open(":memory:");
    auto claim = openedPayment(*records);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::rejected};

    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife)
        .check(orderKey, owner, [&](auto found) { outcome = found; });
    claim.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<None>(*outcome)) << "found " << outcome->index();
    EXPECT_EQ(acquirer->askedFor, std::vector<QString>{"700001"});
}

// A look that settles an earlier payment which took nothing hands its hold of the order to the next payment: no other
// holder (here another object on the same file, as another process would be) can claim the order in between, and the
// next payment's record takes the earlier one's place under the same hold.
TEST(UnfinishedPaymentCheckTest, HandsItsHoldOfTheOrderToTheNextPaymentWhenTheEarlierOneTookNothing)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    const auto other = PaymentRecords::open(path);
    openedPayment(*records);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    acquirer->state = acquiring::GetPaymentStatePayload{.paymentId = "700001", .status = PaymentStatus::rejected};

    std::optional<UnfinishedPayment> outcome;
    UnfinishedPaymentCheck(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife)
        .check(orderKey, owner, [&](auto found) { outcome = found; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<None>(*outcome));
    const std::shared_ptr<PaymentClaim> held = std::get<None>(*outcome).claim;
    ASSERT_TRUE(held);
    outcome.reset();
    EXPECT_FALSE(awaitFind(*records, orderKey).value());
    EXPECT_EQ(awaitClaim(*other, sampleRecord()).value(), nullptr);

    PaymentRecord next = sampleRecord();
    next.appId = "order-2";
    ASSERT_TRUE(held->renew(next));
    ASSERT_TRUE(held->noteOpened("700002"));
    EXPECT_EQ(awaitFind(*other, orderKey).value().value().paymentId, "700002");
    EXPECT_EQ(awaitClaim(*other, sampleRecord()).value(), nullptr);
    // A claim renewed once runs its payment: it cannot be renewed over that payment.
    EXPECT_FALSE(held->renew(next));
}

/// What stands of the order as a look begins.
enum class Standing { noRecord, nothingSent, openedPayment, settledMark };

/// Leaves that in the records, with no hold of the order.
void leave(PaymentRecords& records, Standing standing)
{
    switch (standing) {
    case Standing::noRecord: return;
    case Standing::nothingSent: EXPECT_TRUE(awaitClaim(records, sampleRecord()).value()); return;
    case Standing::openedPayment: openedPayment(records); return;
    case Standing::settledMark: {
        bool isSettled = false;
        openedPayment(records)->settle([&] { isSettled = true; });
        EXPECT_TRUE(waitUntil([&] { return isSettled; }));
        return;
    }
    }
}

class HeldElsewhereTest : public testing::TestWithParam<Standing> {};

// While another holder (here another object on the same file, as another process would be) has the order's lock, a
// look that hands its hold on to a payment always meets that lock. One whose hold no payment takes meets it only where
// it finds a record, which it must then read again under the lock; an order without a record it tells as free, without
// a claim, and the payment's claim, which takes the lock, is left to meet it. The look as the schedule opens tells of
// the held order what the record read without the lock says: an opened payment is another purchase's, a settled mark
// is paid, and a record with nothing sent tells nothing.
TEST_P(HeldElsewhereTest, OnlyALookThatFindsARecordOrHandsItsHoldOnMeetsTheOrdersLock)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    leave(*records, GetParam());
    const auto before = awaitFind(*records, orderKey).value();
    const auto other = PaymentRecords::open(path);
    const auto held = awaitTakeover(*other, orderKey);
    ASSERT_TRUE(held && held->claim);
    const auto acquirer = std::make_shared<ScriptedAcquirer>();
    const UnfinishedPaymentCheck check(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife);

    for (const bool isHandingOn : {true, false}) {
        SCOPED_TRACE(isHandingOn ? "handing on" : "before offering");
        std::optional<UnfinishedPayment> outcome;
        auto look = check;
        const auto found = [&](auto payment) { outcome = payment; };
        if (isHandingOn)
            look.check(orderKey, owner, found);
        else
            look.checkBeforeOffering(orderKey, owner, found);
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        if (!isHandingOn && GetParam() == Standing::noRecord) {
            ASSERT_TRUE(std::holds_alternative<None>(*outcome)) << "found " << outcome->index();
            EXPECT_FALSE(std::get<None>(*outcome).claim);
        } else {
            EXPECT_TRUE(std::holds_alternative<InAnotherPurchase>(*outcome)) << "found " << outcome->index();
        }
        EXPECT_FALSE(records->isUnderWay(orderKey));
    }
    std::optional<UnfinishedPaymentCheck::Ahead> ahead;
    auto look = check;
    look.lookAhead(orderKey, [&](auto told) { ahead = told; });
    ASSERT_TRUE(waitUntil([&] { return ahead.has_value(); }));
    const bool isOpened = GetParam() == Standing::openedPayment;
    EXPECT_EQ(ahead->inAnotherPurchase,
              isOpened ? std::optional(InAnotherPurchase{"700001"}) : std::optional<InAnotherPurchase>());
    EXPECT_EQ(ahead->payment.has_value(), GetParam() == Standing::settledMark);
    EXPECT_FALSE(records->isUnderWay(orderKey));

    EXPECT_TRUE(acquirer->askedFor.empty());
    EXPECT_EQ(awaitFind(*records, orderKey).value(), before);
}

INSTANTIATE_TEST_SUITE_P(Records, HeldElsewhereTest,
                         testing::Values(Standing::noRecord, Standing::nothingSent, Standing::openedPayment,
                                         Standing::settledMark),
                         [](const auto& each) {
                             switch (each.param) {
                             case Standing::noRecord: return "NoRecord";
                             case Standing::nothingSent: return "NothingSent";
                             case Standing::openedPayment: return "OpenedPayment";
                             case Standing::settledMark: return "SettledMark";
                             }
                             return "";
                         });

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
    const UnfinishedPaymentCheck check(records, acquirer, std::make_shared<ConfirmingPaymentService>(), challengeLife);

    std::optional<UnfinishedPayment> first;
    std::optional<UnfinishedPayment> second;
    auto firstCheck = check;
    firstCheck.check(orderKey, owner, [&](auto found) { first = found; });
    auto secondCheck = check;
    secondCheck.check(orderKey, owner, [&](auto found) { second = found; });
    // Both read the record off the main thread: the first then asks the acquirer, and the second, given as long again
    // as it would need to ask too, waits for that answer instead.
    ASSERT_TRUE(waitUntil([&] { return acquirer->held.size() == 1U; }));
    EXPECT_FALSE(waitUntil([&] { return second || acquirer->held.size() > 1U; }, std::chrono::milliseconds(200)))
        << "The second look began while the first had no answer";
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
    // The first keeps any hold that it was handed, for its payment, while the second hears how it ended.
    ASSERT_TRUE(waitUntil([&] { return second.has_value(); }));
    EXPECT_EQ(second->index(), look.secondIndex);
    EXPECT_EQ(acquirer->askedFor.size(), look.looks);
    first.reset();
    second.reset();
    EXPECT_TRUE(waitUntil([&] { return !records->isUnderWay(orderKey); }));
}

INSTANTIATE_TEST_SUITE_P(FirstLook, SecondLookTest,
                         testing::Values(SecondLook{"Failed", std::nullopt, none, 2},
                                         SecondLook{"StillWithTheBank", PaymentStatus::authorizing, none, 2},
                                         SecondLook{"TookNoMoney", PaymentStatus::rejected, inAnotherPurchase, 1},
                                         SecondLook{"TookTheMoney", PaymentStatus::confirmed, underWay, 1}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
