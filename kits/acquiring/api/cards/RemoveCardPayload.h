/*
 * Carries the card's id and status out of the answer to a removal; the status is `unknown` until
 * one is read.
 */
#pragma once

#include "kits/acquiring/api/cards/PaymentCardStatus.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

struct RemoveCardPayload {
    QString cardId;
    PaymentCardStatus cardStatus = PaymentCardStatus::unknown;

    [[nodiscard]] static RemoveCardPayload fromJson(JsonReader& reader);

    bool operator==(const RemoveCardPayload&) const = default;
};

} // namespace parvelo::acquiring
