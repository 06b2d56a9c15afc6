#pragma once

#include "kits/acquiring/api/cards/PaymentCardCheckType.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct AddCardData {
    PaymentCardCheckType checkType = PaymentCardCheckType::no;
    QString customerKey;
};

/// The first step of saving a card; AttachCard is the second.
struct AddCardRequest : AcquiringRequest {
    AddCardRequest(const AddCardData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
