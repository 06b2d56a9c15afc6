/*
 * Holds Charge's answer as a payment state, with the status repeated beside it for direct use.
 */
#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo::acquiring {

/// The answer of Charge.
struct ChargePayload {
    // Equals `paymentState.status` after `fromJson`; nothing keeps them equal afterwards.
    PaymentStatus status = PaymentStatus::unknown;
    GetPaymentStatePayload paymentState;

    [[nodiscard]] static ChargePayload fromJson(JsonReader& reader);

    bool operator==(const ChargePayload&) const = default;
};

} // namespace parvelo::acquiring
