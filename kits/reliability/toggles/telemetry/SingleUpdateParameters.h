/*
 * Declares what telemetry tells about updating one toggle: a time with the toggle's identifier for
 * the update itself, the identifier alone for success, and the identifier with a failure kind for
 * failure.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::reliability {

struct ReliabilityKitFeatureTogglesSingleUpdateParameters {
    std::int64_t time = 0;
    QString toggleId;

    [[nodiscard]] static ReliabilityKitFeatureTogglesSingleUpdateParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct ReliabilityKitFeatureTogglesSingleUpdateSuccessParameters {
    QString toggleId;

    [[nodiscard]] static ReliabilityKitFeatureTogglesSingleUpdateSuccessParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct ReliabilityKitFeatureTogglesSingleUpdateFailParameters {
    enum class ErrortypeValues {
        valueBadrequest,
        valueServererror,
        valueToggledoesnotexist,
        valueFailedtoloadcache,
        valueOther,
        valueTimeout
    };

    QString toggleId;
    // An instance built without a value here reports valueBadrequest, the enumerator with value
    // zero, so code that fills the struct by hand has to set it.
    ErrortypeValues errorType{};

    [[nodiscard]] static ReliabilityKitFeatureTogglesSingleUpdateFailParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

WireNames<ReliabilityKitFeatureTogglesSingleUpdateFailParameters::ErrortypeValues>
    wireNames(ReliabilityKitFeatureTogglesSingleUpdateFailParameters::ErrortypeValues);

} // namespace parvelo::reliability
