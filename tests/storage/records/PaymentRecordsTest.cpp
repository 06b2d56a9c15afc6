/*
 * Follows one record from the process that writes it to the next: a block ends the first
 * PaymentRecords and its claim, and a second one on the same file finds the record, takes it over
 * and settles it.
 */
#include "ParveloSDK/Storage/Records/PaymentRecords.h"
#include "tests/storage/records/SampleRecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

using namespace sample_record;

TEST(PaymentRecordsTest, ARecordOutlivesTheProcessThatWroteItUntilItIsSettled)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    {
        const auto records = PaymentRecords::open(path);
        const auto claim = openedPayment(*records);
        EXPECT_TRUE(records->isUnderWay(orderKey));
        // The Result succeeds but the claim in it is null: a held order is an answer, not an
        // error.
        const auto second = records->claim(sampleRecord());
        EXPECT_TRUE(second && !*second) << "a second purchase of the process would pay the order again";
    }

    const auto nextProcess = PaymentRecords::open(path);
    const std::optional<PaymentRecord> found = nextProcess->find(orderKey).value();
    ASSERT_TRUE(found);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    // Copied because the test knows just the deadline's wallTime, which is checked on its own
    // below.
    expected.payingDeadline = found->payingDeadline;
    EXPECT_EQ(*found, expected);
    ASSERT_TRUE(found->payingDeadline);
    EXPECT_EQ(found->payingDeadline->wallTime, pastDeadline);
    // The claim went with its block, so nothing is under way, though the record left in the file
    // still refuses a new claim.
    EXPECT_FALSE(nextProcess->isUnderWay(orderKey));
    const auto again = nextProcess->claim(sampleRecord());
    EXPECT_TRUE(again && !*again) << "a record that is not settled still holds the order";

    const auto takenOver = nextProcess->takeOver(orderKey).value();
    ASSERT_TRUE(takenOver.claim);
    EXPECT_EQ(takenOver.claim->record(), *found);
    const auto second = nextProcess->takeOver(orderKey).value();
    EXPECT_TRUE(second.isHeld && !second.claim);
    takenOver.claim->settle();
    EXPECT_EQ(PaymentRecords::open(path)->find(orderKey).value(), std::nullopt);
}

} // namespace
} // namespace parvelo::test
