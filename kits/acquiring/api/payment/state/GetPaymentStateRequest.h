#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace parvelo::acquiring {

struct GetPaymentStateData {
    QString paymentId;
    /// How long the call may take in all, if less than any call of the acquiring API may.
    std::optional<std::chrono::milliseconds> timeLimit{};
};

struct GetPaymentStateRequest : AcquiringRequest {
    GetPaymentStateRequest(const GetPaymentStateData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
