#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::acquiring {

/// The answer of Init.
struct InitPayload {
    /// In kopecks.
    std::int64_t amount = 0;
    QString orderId;
    QString paymentId;
    PaymentStatus status = PaymentStatus::unknown;

    [[nodiscard]] static InitPayload fromJson(JsonReader& reader);

    bool operator==(const InitPayload&) const = default;
};

} // namespace parvelo::acquiring
