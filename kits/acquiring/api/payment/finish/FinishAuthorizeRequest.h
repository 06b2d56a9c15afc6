#pragma once

#include "kits/acquiring/api/environment/EnvironmentParametersProvider.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeData.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/RsaPublicKey.h"

#include <QUrl>

namespace parvelo::acquiring {

/// Authorises an opened payment with a card or a wallet's token.
struct FinishAuthorizeRequest : AcquiringRequest {
    /// Fails if the card cannot be encrypted.
    [[nodiscard]] static Result<FinishAuthorizeRequest, RequestBuildingError>
    make(const FinishAuthorizeData& data, const crypto::RsaPublicKey& publicKey,
         const EnvironmentParametersProvider& environment, const QUrl& baseURL);

private:
    FinishAuthorizeRequest(Json::Object parameters, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
