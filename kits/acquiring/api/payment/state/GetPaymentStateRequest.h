#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct GetPaymentStateData {
    QString paymentId;
};

struct GetPaymentStateRequest : AcquiringRequest {
    GetPaymentStateRequest(const GetPaymentStateData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
