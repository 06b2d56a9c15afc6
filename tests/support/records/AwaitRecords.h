#pragma once

#include "ParveloSDK/Records/PaymentRecords.h"

#include <QString>
#include <memory>
#include <optional>

/// The records asked as a purchase asks them: off the main thread, after whatever this process writes there already,
/// and waiting there for a file that another process holds. Each turns the main loop until the answer has come; where
/// it never does, the caller's test fails and the answer is an error that says so.
namespace parvelo::test {

/// The order's record, as `PaymentRecords::findWhenTheFileAllows` reads it.
[[nodiscard]] Result<std::optional<PaymentRecord>> awaitFind(PaymentRecords& records, const QString& orderKey);

/// The payment's claim, as `PaymentRecords::claimWhenTheFileAllows` makes it.
[[nodiscard]] Result<std::shared_ptr<PaymentClaim>> awaitClaim(PaymentRecords& records, const PaymentRecord& record);

/// The order taken over, as `PaymentRecords::takeOverWhenTheFileAllows` takes it.
[[nodiscard]] Result<PaymentRecords::Takeover> awaitTakeover(PaymentRecords& records, const QString& orderKey);

} // namespace parvelo::test
