#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct GetCardListData {
    QString customerKey;
};

/// Answered by a bare list of cards.
struct GetCardListRequest : AcquiringRequest {
    GetCardListRequest(const GetCardListData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
