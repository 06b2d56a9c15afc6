#pragma once

#include "ParveloSDK/Model/DemoFlowState.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentFailureRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentSuccessRequest.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentDetails.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The number of a card typed in, masked as a report gives it; none for any other source, or one without its number.
[[nodiscard]] std::optional<QString> maskedCardNumber(const acquiring::PaymentSourceData& source);

/// Of a typed card's data, only the masked number goes into the report.
[[nodiscard]] BRKFillPaymentSuccessRequest paymentSuccessReport(const PaymentDetails& details,
                                                                std::optional<DemoFlowState> demoState);

[[nodiscard]] BRKFillPaymentFailureRequest paymentFailureReport(const QString& orderId,
                                                                const std::optional<QString>& paymentId,
                                                                const acquiring::PaymentSourceData& source,
                                                                std::optional<DemoFlowState> demoState);

} // namespace parvelo
