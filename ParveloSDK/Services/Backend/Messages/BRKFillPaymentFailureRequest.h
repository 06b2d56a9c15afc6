#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKDemoFlow.h"
#include "ParveloSDK/Services/Backend/Messages/PaymentCodes.h"

#include <QString>

#include <optional>

namespace parvelo {

/// Reports a first payment that failed. It is sent as a `BRKFillRequest`.
struct BRKFillPaymentFailureRequest {
    struct Values {
        struct Payment {
            /// None when the payment failed before the acquiring service gave it an id.
            std::optional<QString> paymentId;
            std::optional<PaymentCardType> cardType;
            PaymentFailureOperationType operationType = PaymentFailureOperationType::failFirstPay;
            QString hookVersion;
            QString paymentApp;
        };

        Payment payment;
        std::optional<BRKDemoFlow> demoFlow;
    };

    QString id;
    Values values;
};

} // namespace parvelo
