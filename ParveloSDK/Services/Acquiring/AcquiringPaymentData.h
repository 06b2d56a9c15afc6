#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "kits/acquiring/api/payment/PaymentOptions.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QString>
#include <optional>

namespace parvelo {

/// Describes the order's first payment to the acquirer. Without `email`, the order's own contact address is used.
///
/// An amount that is missing, unreadable or too large comes out as 0, which the facade reports as a failed payment.
[[nodiscard]] acquiring::PaymentOptions makeAcquiringPaymentData(const acquiring::PaymentSourceData& paymentSource,
                                                                 const OrderStatus& orderStatus,
                                                                 const std::optional<QString>& phone,
                                                                 const std::optional<QString>& email,
                                                                 const QString& deviceId);

} // namespace parvelo
