#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"

namespace parvelo {

BRKOptions BRKOptions::fromJson(JsonReader& reader)
{
    return {.paymentAttemptNumber = reader.optional<std::int64_t>("paymentAttemptNumber")};
}

BRKOrderStatusResponse::Values BRKOrderStatusResponse::Values::fromJson(JsonReader& reader)
{
    return {.contact = reader.optional<BRKOrderStatusContact>("contact")};
}

BRKOrderStatusResponse BRKOrderStatusResponse::fromJson(JsonReader& reader)
{
    return {
        .appId = reader.required<QString>("app_id"),
        .stage = reader.required<BRKOrderStage>("stage"),
        .customerKey = reader.optional<QString>("customerKey"),
        .terminal = reader.required<QString>("terminal"),
        .publicKey = reader.required<QString>("publicKey"),
        .autofill = reader.optional<BRKAutofill>("autofill"),
        .scoring = reader.optional<BRKScoring>("scoring"),
        .paymentInfo = reader.required<std::vector<BRKPaymentInfo>>("paymentInfo"),
        .cards = reader.required<std::vector<BRKCard>>("cards"),
        .values = reader.required<Values>("values"),
        .rejectionInfo = reader.optional<BRKRejectionInfo>("rejectionInfo"),
        .options = reader.optional<BRKOptions>("options"),
    };
}

} // namespace parvelo
