#pragma once

#include "ParveloSDK/Model/Order/BRKPaymentSystem.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo {

/// A card that the customer has saved, as the backend lists it.
struct BRKCard {
    QString id;
    std::optional<QString> rebillId;
    std::optional<QString> pan;
    std::optional<BRKPaymentSystem> paymentSystem;
    std::optional<QString> logoFile;

    [[nodiscard]] static BRKCard fromJson(JsonReader& reader);
};

} // namespace parvelo
