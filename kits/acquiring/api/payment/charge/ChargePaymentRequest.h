#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct ChargeData {
    QString paymentId;
    QString rebillId;
};

/// Pays an opened payment with the card of an earlier one.
struct ChargePaymentRequest : AcquiringRequest {
    ChargePaymentRequest(const ChargeData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
