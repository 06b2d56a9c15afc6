#pragma once

#include "ParveloSDK/Model/ParveloUnexpectedEvent.h"
#include "platform/core/Error.h"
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

    /// The detail code as the error below the failed call, so that each mistake has a code of its own on the error
    /// screen: "BRKErrorDetailCode", numbered from 1 in the order of the cases, with the backend's message for reason.
    [[nodiscard]] std::optional<Error> detailError() const;
};

[[nodiscard]] WireNames<BRKErrorBody::ErrorDetailCode> wireNames(BRKErrorBody::ErrorDetailCode);

} // namespace parvelo
