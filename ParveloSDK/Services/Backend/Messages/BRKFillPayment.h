#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentFailureRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentSuccessRequest.h"
#include "ParveloSDK/Services/Backend/Messages/PaymentCodes.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The outcome of a payment, good or bad, as a fill carries it.
struct BRKFillPayment {
    std::optional<QString> paymentId;
    std::optional<QString> maskedPan;
    std::optional<QString> rebillId;
    std::optional<QString> cardId;
    std::optional<PaymentCardType> cardType;
    QString operationType;
    std::optional<bool> setDefault;
    QString hookVersion;
    QString paymentApp;

    [[nodiscard]] static BRKFillPayment paymentSuccess(const BRKFillPaymentSuccessRequest::Values::Payment& payment);
    [[nodiscard]] static BRKFillPayment paymentFailure(const BRKFillPaymentFailureRequest::Values::Payment& payment);

    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
