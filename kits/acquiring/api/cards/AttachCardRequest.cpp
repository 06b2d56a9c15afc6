/*
 * Builds the body of the v2/AttachCard call: the card is encrypted first, then the request key
 * and, if there is any, the device data are added. The constructor is private and `make` is its
 * one caller, so no request exists for a card whose encryption failed.
 */
#include "kits/acquiring/api/cards/AttachCardRequest.h"

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/payment/PaymentSourceParameters.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <utility>

namespace parvelo::acquiring {

AttachCardRequest::AttachCardRequest(Json::Object parameters, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/AttachCard", std::move(parameters))
{
}

Result<AttachCardRequest, RequestBuildingError>
AttachCardRequest::make(const AttachCardData& data, const crypto::RsaPublicKey& publicKey, const QUrl& baseURL)
{
    const payment_source::CardNumber card{data.cardNumber, data.expDate, data.cvv};
    // The lambda runs only on success; a failure of `sourceParameters` is handed to the caller
    // unchanged.
    return mapValue(sourceParameters(card, publicKey), [&](Json::Object body) {
        body.set(APIParameterKey::requestKey, data.requestKey);
        body.setIfPresent(APIParameterKey::data, data.deviceInfo);
        return AttachCardRequest(std::move(body), baseURL);
    });
}

} // namespace parvelo::acquiring
