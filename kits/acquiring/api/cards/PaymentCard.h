#pragma once

#include "kits/acquiring/api/cards/PaymentCardStatus.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// A card that the acquirer keeps for a customer.
struct PaymentCard {
    /// Masked.
    QString pan;
    QString cardId;
    PaymentCardStatus status = PaymentCardStatus::unknown;
    /// The rebill id by which the card can be charged again.
    std::optional<std::int64_t> parentPaymentId{};
    /// "MMYY".
    std::optional<QString> expDate{};

    /// "MM/YY".
    [[nodiscard]] std::optional<QString> expDateFormatted() const;

    [[nodiscard]] static PaymentCard fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentCard&) const = default;
};

} // namespace parvelo::acquiring
