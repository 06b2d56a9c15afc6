#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/RsaPublicKey.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct Check3DSVersionData {
    QString paymentId;
    PaymentSourceData paymentSource;
};

/// Asks which version of 3-D Secure a card speaks.
struct Check3DSVersionRequest : AcquiringRequest {
    /// Fails if the card cannot be encrypted.
    [[nodiscard]] static Result<Check3DSVersionRequest, RequestBuildingError>
    make(const Check3DSVersionData& data, const crypto::RsaPublicKey& publicKey, const QUrl& baseURL);

private:
    Check3DSVersionRequest(Json::Object parameters, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
