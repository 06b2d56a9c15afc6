/*
 * Takes plain card details and gives back either a finished request or a `RequestBuildingError`,
 * so a caller must look at the result before sending.
 */
#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/RsaPublicKey.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo::acquiring {

struct AttachCardData {
    // Plain text here. `make` passes it to the encryption together with the date and the code, and
    // does not set any of them in the body itself.
    QString cardNumber;
    /// "MMYY".
    QString expDate;
    QString cvv;
    /// As AddCard returned it.
    QString requestKey;
    // When empty, its key is left out of the body.
    std::optional<ThreeDSDeviceInfo> deviceInfo{};
};

struct AttachCardRequest : AcquiringRequest {
    /// Fails if the card cannot be encrypted.
    [[nodiscard]] static Result<AttachCardRequest, RequestBuildingError>
    make(const AttachCardData& data, const crypto::RsaPublicKey& publicKey, const QUrl& baseURL);

private:
    AttachCardRequest(Json::Object parameters, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
