#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::acquiring {

/// The answer of Init as the payment sheet and the pay-app and SBP screens read it.
struct PaymentInitResponse : ResponseOperation {
    /// In kopecks.
    std::int64_t amount = 0;
    QString orderId{};
    std::int64_t paymentId = 0;
    PaymentStatus status = PaymentStatus::unknown;

    [[nodiscard]] static PaymentInitResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentInitResponse&) const = default;
};

/// What the payment sheet keeps of the payment that it opened.
struct PaymentInitResponseData {
    /// In kopecks.
    std::int64_t amount = 0;
    QString orderId;
    std::int64_t paymentId = 0;

    bool operator==(const PaymentInitResponseData&) const = default;
};

} // namespace parvelo::acquiring
