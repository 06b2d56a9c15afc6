/*
 * Decodes the AddCard answer: requestKey must be present, while a numeric payment id becomes text,
 * so 1234 gives "1234" and a missing one stays nullopt.
 */
#include "kits/acquiring/api/cards/AddCardPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

#include <cstdint>

namespace parvelo::acquiring {

AddCardPayload AddCardPayload::fromJson(JsonReader& reader)
{
    const auto paymentId = reader.optional<std::int64_t>(APIParameterKey::paymentId);
    return {
        .requestKey = reader.required<QString>(APIParameterKey::requestKey),
        .paymentId = paymentId ? std::optional(QString::number(*paymentId)) : std::nullopt,
    };
}

} // namespace parvelo::acquiring
