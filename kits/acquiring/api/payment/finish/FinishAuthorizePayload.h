#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishResponseStatus.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// The answer of FinishAuthorize. It knows the two browser confirmations only, never the app-based one.
struct FinishAuthorizePayload {
    PaymentStatus status = PaymentStatus::unknown;
    GetPaymentStatePayload paymentState;
    PaymentFinishResponseStatus responseStatus = finish_status::Unknown{};
    std::optional<QString> rebillId{};

    [[nodiscard]] static FinishAuthorizePayload fromJson(JsonReader& reader);

    bool operator==(const FinishAuthorizePayload&) const = default;
};

} // namespace parvelo::acquiring
