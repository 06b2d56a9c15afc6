/*
 * Reads the answer to a removal; both keys are required, yet a status text that is not listed
 * still decodes, as `unknown`.
 */
#include "kits/acquiring/api/cards/RemoveCardPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

RemoveCardPayload RemoveCardPayload::fromJson(JsonReader& reader)
{
    return {
        .cardId = reader.required<QString>(APIParameterKey::cardId),
        .cardStatus = paymentCardStatusFrom(reader.required<QString>(APIParameterKey::status)),
    };
}

} // namespace parvelo::acquiring
