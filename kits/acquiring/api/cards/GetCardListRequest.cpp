/*
 * Asks v2/GetCardList for the cards of one customer and chooses how the answer is decoded.
 */
#include "kits/acquiring/api/cards/GetCardListRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

GetCardListRequest::GetCardListRequest(const GetCardListData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/GetCardList", {{APIParameterKey::customerKey, data.customerKey}})
{
    // The standard strategy would look for the envelope's success flag, which a bare list does not
    // have.
    decodingStrategy = AcquiringDecodingStrategy::clipped;
}

} // namespace parvelo::acquiring
