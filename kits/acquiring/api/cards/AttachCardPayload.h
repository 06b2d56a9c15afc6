#pragma once

#include "kits/acquiring/api/cards/AttachCardStatus.h"
#include "kits/acquiring/api/errors/KorvoError.h"
#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

struct AttachCardPayload {
    PaymentStatus status = PaymentStatus::unknown;
    QString requestKey;
    std::optional<QString> cardId{};
    AttachCardStatus attachCardStatus = attach_status::Done{};

    /// Set when the answer is a success in form only, and its status says that the card was not attached.
    /// `AcquiringSdk::attachCard` reports it in place of the payload.
    [[nodiscard]] std::optional<KorvoError> failure() const;

    [[nodiscard]] static AttachCardPayload fromJson(JsonReader& reader);

    bool operator==(const AttachCardPayload&) const = default;
};

} // namespace parvelo::acquiring
