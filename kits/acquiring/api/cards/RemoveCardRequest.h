/*
 * Describes a removal by two keys, the card's and its customer's, and the request made from them.
 */
#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct RemoveCardData {
    QString cardId;
    QString customerKey;
};

struct RemoveCardRequest : AcquiringRequest {
    RemoveCardRequest(const RemoveCardData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
