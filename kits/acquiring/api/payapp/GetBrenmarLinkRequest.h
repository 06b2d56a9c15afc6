/*
 * A request fully described by its path: the constructor hands the base no members besides the URL
 * and path.
 */
#pragma once

#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QUrl>

#include <cstdint>

namespace parvelo::acquiring {

struct GetBrenmarLinkRequest : AcquiringRequest {
    GetBrenmarLinkRequest(std::int64_t paymentId, BrenmarPayVersion version, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
