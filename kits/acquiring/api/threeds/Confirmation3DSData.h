/*
 * Carries the three strings of a version 1 confirmation: the issuer's address, and two values that
 * `ThreeDSURLRequestBuilder` posts there as form fields.
 */
#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

/// Starts a 3-D Secure version 1 confirmation.
struct Confirmation3DSData {
    QString acsUrl;
    QString pareq;
    QString md;

    [[nodiscard]] static Confirmation3DSData fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Confirmation3DSData&) const = default;
};

} // namespace parvelo::acquiring
