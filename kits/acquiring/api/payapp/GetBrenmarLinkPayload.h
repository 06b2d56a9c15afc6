/*
 * Joins the common members of an answer with the link to follow. `fromJson` and `toJson` agree on
 * where the link is nested, so a change to one needs the other.
 */
#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QUrl>

namespace parvelo::acquiring {

struct GetBrenmarLinkPayload : ResponseOperation {
    /// Opens the pay app on the payment.
    QUrl redirectUrl{};

    [[nodiscard]] static GetBrenmarLinkPayload fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const GetBrenmarLinkPayload&) const = default;
};

using GetBrenmarLinkResponse = GetBrenmarLinkPayload;

} // namespace parvelo::acquiring
