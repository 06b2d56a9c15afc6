#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// Any answer of the older calls, read far enough to tell whether it is a failure.
struct AcquiringResponse : ResponseOperation {
    std::optional<QString> status{};
    std::optional<QString> paymentId{};
    std::optional<QString> orderId{};
    std::optional<std::int64_t> amount{};

    [[nodiscard]] static AcquiringResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    /// The record as the user info of an error.
    [[nodiscard]] QVariantMap jsonObject() const;
};

} // namespace parvelo::acquiring
