#include "kits/acquiring/api/payment/init/InitRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

#include <algorithm>
#include <utility>

namespace parvelo::acquiring {

namespace {

bool containsNull(const Json& json)
{
    if (const auto* elements = json.asArray()) {
        return std::ranges::any_of(*elements, containsNull);
    }
    if (const auto* members = json.asObject()) {
        return std::ranges::any_of(*members, containsNull, &JsonMember::value);
    }
    return json.isNull();
}

} // namespace

InitRequest::InitRequest(Json::Object parameters, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/Init", std::move(parameters))
{
    tokenFormationStrategy = TokenFormationStrategy::includeAll(
        {APIParameterKey::data, APIParameterKey::shops, APIParameterKey::receipt, APIParameterKey::receipts});
}

Result<InitRequest, RequestBuildingError>
InitRequest::make(const PaymentInitData& data, const EnvironmentParametersProvider& environment, const QUrl& baseURL)
{
    Json::Object body = data.toJson();
    if (containsNull(body)) {
        return std::unexpected(RequestBuildingError::parametersEncodingFailed);
    }
    body.set(APIParameterKey::data, Json(data.paymentFormData).merged(environment.environmentParameters()));
    return InitRequest(std::move(body), baseURL);
}

} // namespace parvelo::acquiring
