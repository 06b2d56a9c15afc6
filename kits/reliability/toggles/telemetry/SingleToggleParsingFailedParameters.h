#pragma once

#include "kits/reliability/analytics/BasicEvent.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo::reliability {

/// The parameters of the event about a cached value that is not of its toggle's type.
struct SingleToggleParsingFailedParameters {
    QString toggleId;

    [[nodiscard]] static SingleToggleParsingFailedParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] BasicEvent event() const;
};

} // namespace parvelo::reliability
