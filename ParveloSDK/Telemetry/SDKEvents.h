#pragma once

#include "ParveloSDK/Model/Order/BRKOrderStage.h"
#include "ParveloSDK/Telemetry/SDKEvent.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo {

enum class SDKEventType { success, info, error };

/// The business events that the product logs, each with a fixed message and a machine-readable code.
class SDKEvents {
public:
    /// Adds "type", "code" and the host application's identifier to the parameters.
    [[nodiscard]] static SDKEvent makeEntry(QString message, reliability::Log::Level level, QString tag,
                                            std::optional<SDKEventType> type, const std::optional<QString>& code,
                                            Json::Object parameters = {});

    [[nodiscard]] static SDKEvent sdkOpened();
    [[nodiscard]] static SDKEvent loggedIn();
    [[nodiscard]] static SDKEvent tokenRefreshed();
    [[nodiscard]] static SDKEvent localConfigLoadFailed();
    [[nodiscard]] static SDKEvent remoteConfigLoadFailed();
    [[nodiscard]] static SDKEvent bidCreated(BRKOrderStage stage);

    /// `time` is in milliseconds.
    [[nodiscard]] static SDKEvent juicyTokenTime(std::int64_t time);
    /// A request, "create" or "fill", goes out without the anti-fraud session id.
    [[nodiscard]] static SDKEvent juicyTokenNull(const QString& request);

    /// Names the kind of the source and nothing of its data.
    [[nodiscard]] static SDKEvent successfullyPaid(const acquiring::PaymentSourceData& paymentMethod);
    [[nodiscard]] static SDKEvent notifiedPaidSuccess();
    [[nodiscard]] static SDKEvent notifiedPaidError(BRKOrderStage stage);
    [[nodiscard]] static SDKEvent notifiedPaymentFail(const std::optional<QString>& paymentId, std::int64_t time,
                                                      BRKOrderStage stage, std::int64_t paymentAttemptNumber);
};

} // namespace parvelo
