#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

/// Starts a 3-D Secure version 2 challenge on native screens.
struct Confirmation3DS2AppBasedData {
    QString acsSignedContent;
    QString acsTransId;
    QString tdsServerTransId;
    QString acsRefNumber;

    [[nodiscard]] static Confirmation3DS2AppBasedData fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Confirmation3DS2AppBasedData&) const = default;
};

} // namespace parvelo::acquiring
