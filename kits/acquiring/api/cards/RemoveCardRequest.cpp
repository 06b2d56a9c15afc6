/*
 * Fills the v2/RemoveCard parameters with the card's id and the customer's key, and leaves the
 * decoding strategy as `AcquiringRequest` sets it.
 */
#include "kits/acquiring/api/cards/RemoveCardRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

RemoveCardRequest::RemoveCardRequest(const RemoveCardData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/RemoveCard",
                       {{APIParameterKey::cardId, data.cardId}, {APIParameterKey::customerKey, data.customerKey}})
{
}

} // namespace parvelo::acquiring
