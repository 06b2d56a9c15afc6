#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// What FinishAuthorize sends. "SendEmail" says whether there is an `infoEmail`.
struct FinishAuthorizeData {
    QString paymentId;
    PaymentSourceData paymentSource;
    std::optional<QString> infoEmail{};
    /// Present on the browser road of 3-D Secure version 2.
    std::optional<ThreeDSDeviceInfo> deviceInfo{};

    // Carried for the caller; never sent.
    std::optional<QString> threeDSVersion{};
    std::optional<QString> source{};
    std::optional<QString> route{};

    [[nodiscard]] bool sendEmail() const { return infoEmail.has_value(); }
};

} // namespace parvelo::acquiring
