#pragma once

#include "ParveloSDK/Records/PaymentRecords.h"
#include "tests/support/records/AwaitRecords.h"

#include <gtest/gtest.h>

namespace parvelo::test::sample_record {

inline const QString orderKey = "partner\n1042";
inline const QByteArray owner = "owner";

/// A paying request that went long ago, and one that may still reach the acquirer, by the wall clock of the test.
inline const QDateTime pastDeadline = QDateTime::currentDateTimeUtc().addSecs(-3600);
inline const QDateTime comingDeadline = QDateTime::currentDateTimeUtc().addSecs(30);

/// The owner's payment of the order with a saved card, before it has an id.
inline PaymentRecord sampleRecord()
{
    return {
        .orderKey = orderKey,
        .customer = owner,
        .appId = "order-1",
        .terminalKey = "terminal",
        .publicKey = "key",
        .kind = PaymentKind::savedCard,
    };
}

/// Claims the sample order's payment and notes it as opened, failing the test if either is refused.
inline std::shared_ptr<PaymentClaim> openedPayment(PaymentRecords& records,
                                                   const std::optional<QDateTime>& payingDeadline = pastDeadline)
{
    auto claim = awaitClaim(records, sampleRecord());
    EXPECT_TRUE(claim && *claim);
    if (!claim || !*claim)
        return nullptr;
    EXPECT_TRUE((*claim)->noteOpened("700001", payingDeadline));
    return *claim;
}

} // namespace parvelo::test::sample_record
