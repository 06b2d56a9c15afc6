#include "ParveloSDK/Model/Order/BRKPaymentInfo.h"

namespace parvelo {

BRKPaymentInfo BRKPaymentInfo::fromJson(JsonReader& reader)
{
    return {
        .no = reader.required<std::int64_t>("no"),
        .date = reader.required<QString>("date"),
        .amountStr = reader.required<QString>("amountStr"),
    };
}

} // namespace parvelo
