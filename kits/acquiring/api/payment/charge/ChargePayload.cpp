/*
 * Reads the whole answer as a payment state and lifts the status out of it.
 */
#include "kits/acquiring/api/payment/charge/ChargePayload.h"

namespace parvelo::acquiring {

ChargePayload ChargePayload::fromJson(JsonReader& reader)
{
    const auto state = reader.value<GetPaymentStatePayload>();
    return {.status = state.status, .paymentState = state};
}

} // namespace parvelo::acquiring
