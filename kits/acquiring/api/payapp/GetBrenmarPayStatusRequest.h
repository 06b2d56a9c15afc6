/*
 * A request that names its terminal in the path and hands the base no other parameters.
 */
#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct GetBrenmarPayStatusRequest : AcquiringRequest {
    GetBrenmarPayStatusRequest(const QString& terminalKey, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
