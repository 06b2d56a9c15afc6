/*
 * Describes how personalization ended: an empty payload for success, and a path with a failure
 * kind for failure, both with the same fromJson and toJson pair.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::reliability {

struct ReliabilityKitFeatureTogglesPersonalizationSuccessParameters {
    [[nodiscard]] static ReliabilityKitFeatureTogglesPersonalizationSuccessParameters fromJson(JsonReader&)
    {
        // Nothing is read, so the reader's content has no influence on the result.
        return {};
    }
    [[nodiscard]] Json::Object toJson() const { return {}; }
};

struct ReliabilityKitFeatureTogglesPersonalizationFailParameters {
    enum class ErrortypeValues { valuePersonalizationfailure, valuePersonalizationdisabled, valueTimeout, valueOther };

    QString path;
    // Starts as valuePersonalizationfailure, the first enumerator, until fromJson or the caller
    // sets it.
    ErrortypeValues errorType{};

    [[nodiscard]] static ReliabilityKitFeatureTogglesPersonalizationFailParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

WireNames<ReliabilityKitFeatureTogglesPersonalizationFailParameters::ErrortypeValues>
    wireNames(ReliabilityKitFeatureTogglesPersonalizationFailParameters::ErrortypeValues);

} // namespace parvelo::reliability
