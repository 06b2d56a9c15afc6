#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

#include <cstdint>

namespace parvelo::acquiring {

struct SubmitRandomAmountData {
    /// In kopecks.
    std::int64_t amount = 0;
    QString requestKey;
};

/// Confirms a card that is being attached by the amount that was held on it.
struct SubmitRandomAmountRequest : AcquiringRequest {
    SubmitRandomAmountRequest(const SubmitRandomAmountData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
