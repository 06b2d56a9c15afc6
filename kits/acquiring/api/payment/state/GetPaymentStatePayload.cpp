#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

GetPaymentStatePayload GetPaymentStatePayload::fromJson(JsonReader& reader)
{
    return {
        .paymentId = reader.required<QString>(APIParameterKey::paymentId),
        .amount = reader.required<std::int64_t>(APIParameterKey::amount),
        .orderId = reader.required<QString>(APIParameterKey::orderId),
        .status = readStatus(reader),
    };
}

} // namespace parvelo::acquiring
