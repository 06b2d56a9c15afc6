#include "kits/acquiring/api/payment/finish/FinishAuthorizeRequest.h"

#include "kits/acquiring/api/environment/IPAddressProvider.h"
#include "kits/acquiring/api/payment/PaymentSourceParameters.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <utility>

namespace parvelo::acquiring {

FinishAuthorizeRequest::FinishAuthorizeRequest(Json::Object parameters, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/FinishAuthorize", std::move(parameters))
{
    tokenFormationStrategy = TokenFormationStrategy::includeAll({APIParameterKey::data});
}

Result<FinishAuthorizeRequest, RequestBuildingError>
FinishAuthorizeRequest::make(const FinishAuthorizeData& data, const crypto::RsaPublicKey& publicKey,
                             const EnvironmentParametersProvider& environment, const QUrl& baseURL)
{
    return mapValue(sourceParameters(data.paymentSource, publicKey), [&](Json::Object body) {
        body.set(APIParameterKey::paymentId, data.paymentId);
        body.set(APIParameterKey::sendEmail, data.sendEmail());
        body.setIfPresent(APIParameterKey::infoEmail, data.infoEmail);
        if (const auto addresses = IPAddressProvider::addresses(); !addresses.empty()) {
            body.set(APIParameterKey::ip, addresses.front()->fullStringValue());
        }
        body.set(APIParameterKey::data, Json(data.deviceInfo).merged(environment.environmentParameters()));
        return FinishAuthorizeRequest(std::move(body), baseURL);
    });
}

} // namespace parvelo::acquiring
