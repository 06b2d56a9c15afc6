#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QString>

#include <optional>

namespace parvelo {

/// A first payment that the acquiring service has taken.
struct PaymentDetails {
    /// The order's identifier at the backend.
    QString appId;
    QString paymentId;
    std::optional<QString> rebillId;
    acquiring::PaymentSourceData paymentSource;
    std::optional<QString> cardId;
    /// The masked number of a card typed in, where the source no longer holds the number: a payment reported from
    /// its record.
    std::optional<QString> maskedPan;
};

} // namespace parvelo
