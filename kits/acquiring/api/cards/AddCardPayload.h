#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

struct AddCardPayload {
    QString requestKey;
    /// For the 3-D Secure version check. It is a number on the wire.
    std::optional<QString> paymentId{};

    [[nodiscard]] static AddCardPayload fromJson(JsonReader& reader);

    bool operator==(const AddCardPayload&) const = default;
};

} // namespace parvelo::acquiring
