#pragma once

#include <QString>
#include <optional>

namespace parvelo {

/// The console line of a purchase that ends `pending`: which payment the merchant is to wait for, and why it is not
/// settled. Without an id, no payment of this purchase has been opened yet, or the order's record cannot tell of one.
[[nodiscard]] QString pendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason);

/// Writes that line.
void writePendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason);

} // namespace parvelo
