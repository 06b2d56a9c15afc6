#pragma once

#include "ParveloSDK/Model/Order/BRKPaymentSystem.h"

#include <QString>

#include <optional>

namespace parvelo {

/// A saved card that can be charged again.
struct ParveloPaymentCard {
    QString id;
    /// Never empty. It is enough to charge the card, so it must not be logged.
    QString rebillId;
    std::optional<QString> pan;
    std::optional<BRKPaymentSystem> paymentSystem;
    std::optional<QString> logoFile;

    bool operator==(const ParveloPaymentCard&) const = default;
};

} // namespace parvelo
