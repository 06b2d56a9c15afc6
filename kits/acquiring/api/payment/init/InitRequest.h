#pragma once

#include "kits/acquiring/api/environment/EnvironmentParametersProvider.h"
#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"

#include <QUrl>

namespace parvelo::acquiring {

struct InitRequest : AcquiringRequest {
    /// The environment's entries of "DATA" replace the caller's. Fails if the data holds a quantity that is not finite
    /// or a date that is not valid.
    [[nodiscard]] static Result<InitRequest, RequestBuildingError>
    make(const PaymentInitData& data, const EnvironmentParametersProvider& environment, const QUrl& baseURL);

private:
    InitRequest(Json::Object parameters, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
