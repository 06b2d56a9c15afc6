#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKDemoFlow.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillContact.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPayment.h"
#include "ParveloSDK/Services/Backend/Messages/BRKJuicyScoreValues.h"
#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace parvelo {

/// What a fill may ask the backend to do.
enum class BRKSDKAction { scoring, getUser, cancel };

[[nodiscard]] WireNames<BRKSDKAction> wireNames(BRKSDKAction);

/// Adds data to an order: the customer's personal data, or the outcome of the first payment.
struct BRKFillRequest {
    struct Values {
        std::optional<BRKFillContact> contact;
        std::optional<BRKFillPayment> payment;
        std::optional<BRKJuicyScoreValues> juicyScore;
        std::optional<BRKDemoFlow> demoFlow;

        [[nodiscard]] Json toJson() const;
    };

    QString id;
    std::optional<Values> values;
    std::optional<std::vector<BRKSDKAction>> actions;

    [[nodiscard]] static BRKFillRequest scoring(const QString& orderId, const BRKFillContact& contact,
                                                const BRKJuicyScoreValues& juicyScore);
    [[nodiscard]] static BRKFillRequest paymentSuccess(const BRKFillPaymentSuccessRequest& request);
    [[nodiscard]] static BRKFillRequest paymentFailure(const BRKFillPaymentFailureRequest& request);

    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
