#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::acquiring {

/// The state of a payment, as GetState, FinishAuthorize, Charge and the 3-D Secure callbacks tell it.
struct GetPaymentStatePayload {
    QString paymentId;
    /// In kopecks.
    std::int64_t amount = 0;
    QString orderId;
    PaymentStatus status = PaymentStatus::unknown;

    [[nodiscard]] static GetPaymentStatePayload fromJson(JsonReader& reader);

    bool operator==(const GetPaymentStatePayload&) const = default;
};

} // namespace parvelo::acquiring
