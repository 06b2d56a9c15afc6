/*
 * Builds the body of a version check from the payment source and the payment ID. A request object
 * comes into being only if the source could be turned into parameters.
 */
#include "kits/acquiring/api/threeds/Check3DSVersionRequest.h"

#include "kits/acquiring/api/payment/PaymentSourceParameters.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <utility>
#include <variant>

namespace parvelo::acquiring {

Check3DSVersionRequest::Check3DSVersionRequest(Json::Object parameters, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/Check3dsVersion", std::move(parameters))
{
}

Result<Check3DSVersionRequest, RequestBuildingError> Check3DSVersionRequest::make(const Check3DSVersionData& data,
                                                                                  const crypto::RsaPublicKey& publicKey,
                                                                                  const QUrl& baseURL)
{
    // This call takes no Yandex Pay token.
    const bool namesSource = !std::holds_alternative<payment_source::YandexPay>(data.paymentSource);
    const auto source = namesSource ? sourceParameters(data.paymentSource, publicKey) : Json::Object();
    // An error from `sourceParameters` passes straight through and the lambda does not run. A
    // Yandex Pay source starts from an empty object, so the body made here holds the payment ID
    // alone.
    return mapValue(source, [&](Json::Object body) {
        body.set(APIParameterKey::paymentId, data.paymentId);
        return Check3DSVersionRequest(std::move(body), baseURL);
    });
}

} // namespace parvelo::acquiring
