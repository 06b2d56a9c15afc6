/*
 * Describes the v2/AddCard call by its check type and customer key, passing an empty key on as it
 * is.
 */
#include "kits/acquiring/api/cards/AddCardRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

AddCardRequest::AddCardRequest(const AddCardData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/AddCard",
                       {{APIParameterKey::checkType, data.checkType}, {APIParameterKey::customerKey, data.customerKey}})
{
}

} // namespace parvelo::acquiring
