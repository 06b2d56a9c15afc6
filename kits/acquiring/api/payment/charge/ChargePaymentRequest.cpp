/*
 * Sends the opened payment's id and the rebill id of the earlier one as the members of
 * "v2/Charge".
 */
#include "kits/acquiring/api/payment/charge/ChargePaymentRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

ChargePaymentRequest::ChargePaymentRequest(const ChargeData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/Charge",
                       {{APIParameterKey::paymentId, data.paymentId}, {APIParameterKey::rebillId, data.rebillId}})
{
}

} // namespace parvelo::acquiring
