#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKDemoFlow.h"
#include "ParveloSDK/Services/Backend/Messages/PaymentCodes.h"

#include <QString>

#include <optional>

namespace parvelo {

/// Reports a first payment that went through. It is sent as a `BRKFillRequest`.
struct BRKFillPaymentSuccessRequest {
    struct Values {
        struct Payment {
            QString paymentId;
            std::optional<QString> maskedPan;
            std::optional<QString> rebillId;
            std::optional<QString> cardId;
            std::optional<PaymentCardType> cardType;
            PaymentOperationType operationType = PaymentOperationType::firstPay;
            bool setDefault = false;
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
