#include "kits/acquiring/api/payment/state/GetPaymentStateRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

GetPaymentStateRequest::GetPaymentStateRequest(const GetPaymentStateData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/GetState", {{APIParameterKey::paymentId, data.paymentId}})
{
    totalTimeout = data.timeLimit;
}

} // namespace parvelo::acquiring
