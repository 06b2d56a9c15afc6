#pragma once

#include "ParveloSDK/Model/ParveloUnexpectedEvent.h"
#include "platform/core/WireName.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The body of a failed backend call.
struct BRKErrorBody {
    /// Each detail code is a mistake in the partner's data, which the host hears of as it is.
    using ErrorDetailCode = ParveloUnexpectedEvent;

    std::optional<QString> message;
    std::optional<QString> code;
    std::optional<ErrorDetailCode> errorDetailCode;

    [[nodiscard]] static BRKErrorBody fromJson(JsonReader& reader);
};

[[nodiscard]] WireNames<BRKErrorBody::ErrorDetailCode> wireNames(BRKErrorBody::ErrorDetailCode);

} // namespace parvelo
