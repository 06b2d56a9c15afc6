#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

/// Starts a 3-D Secure version 2 challenge in the browser.
struct Confirmation3DSDataACS {
    QString acsUrl;
    QString acsTransId;
    QString tdsServerTransId;

    [[nodiscard]] static Confirmation3DSDataACS fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Confirmation3DSDataACS&) const = default;
};

} // namespace parvelo::acquiring
