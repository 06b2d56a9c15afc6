#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeData.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// The payment sheet's input to FinishAuthorize.
struct PaymentFinishData {
    std::int64_t paymentId = 0;
    PaymentSourceData paymentSource;
    /// Has no effect: a receipt is sent exactly when there is an `infoEmail`.
    std::optional<bool> sendEmail{};
    std::optional<QString> infoEmail{};
    std::optional<ThreeDSDeviceInfo> deviceInfo{};
    std::optional<QString> threeDSVersion{};
    std::optional<QString> source{};
    std::optional<QString> route{};

    [[nodiscard]] FinishAuthorizeData toFinishAuthorizeData() const;
};

} // namespace parvelo::acquiring
