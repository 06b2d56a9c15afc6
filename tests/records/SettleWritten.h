#pragma once

#include "ParveloSDK/Records/PaymentRecords.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>
#include <memory>

namespace parvelo::test {

/// Keeps the claim's record as its order's settled mark, or erases it (`isPaid` false), and waits for that to be
/// written, which happens off the main thread.
inline void settleWritten(PaymentClaim& claim, bool isPaid = true)
{
    const auto isWritten = std::make_shared<bool>(false);
    const auto written = [isWritten] { *isWritten = true; };
    isPaid ? claim.settle(written) : claim.settleUnpaid(written);
    EXPECT_TRUE(waitUntil([&] { return *isWritten; })) << "the settling was never written";
}

inline void settleUnpaidWritten(PaymentClaim& claim)
{
    settleWritten(claim, false);
}

} // namespace parvelo::test
