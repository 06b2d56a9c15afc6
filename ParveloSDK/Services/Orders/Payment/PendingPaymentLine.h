#pragma once

#include <QString>
#include <optional>

namespace parvelo {

/// Writes the console line of a purchase that ends `pending`: which payment the merchant is to wait for, and why it
/// is not settled. Without an id, no payment of this purchase has been opened yet.
void writePendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason);

} // namespace parvelo
