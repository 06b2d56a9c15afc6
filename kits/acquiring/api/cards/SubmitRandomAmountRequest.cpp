/*
 * Sends the held amount and the request key to v2/SubmitRandomAmount; the amount is in whole
 * kopecks, so 1.57 roubles goes out as 157.
 */
#include "kits/acquiring/api/cards/SubmitRandomAmountRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

SubmitRandomAmountRequest::SubmitRandomAmountRequest(const SubmitRandomAmountData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/SubmitRandomAmount",
                       {{APIParameterKey::amount, data.amount}, {APIParameterKey::requestKey, data.requestKey}})
{
}

} // namespace parvelo::acquiring
