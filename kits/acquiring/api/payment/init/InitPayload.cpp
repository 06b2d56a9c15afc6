#include "kits/acquiring/api/payment/init/InitPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

InitPayload InitPayload::fromJson(JsonReader& reader)
{
    return {
        .amount = reader.required<std::int64_t>(APIParameterKey::amount),
        .orderId = reader.required<QString>(APIParameterKey::orderId),
        .paymentId = reader.required<QString>(APIParameterKey::paymentId),
        .status = readStatus(reader),
    };
}

} // namespace parvelo::acquiring
