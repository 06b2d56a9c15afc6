#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/RsaPublicKey.h"

namespace parvelo::acquiring {

/// The members by which a request names what is paid with: encrypted "CardData", a wallet's token, or none for a
/// parent payment.
[[nodiscard]] Result<Json::Object, RequestBuildingError> sourceParameters(const PaymentSourceData& source,
                                                                          const crypto::RsaPublicKey& publicKey);

} // namespace parvelo::acquiring
