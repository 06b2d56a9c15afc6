#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishResponseStatus.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo::acquiring {

/// The answer of FinishAuthorize as the payment sheet reads it.
struct PaymentFinishResponse : ResponseOperation {
    PaymentStatus paymentStatus = PaymentStatus::unknown;
    PaymentFinishResponseStatus responseStatus = finish_status::Unknown{};

    [[nodiscard]] static PaymentFinishResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentFinishResponse&) const = default;
};

} // namespace parvelo::acquiring
