/*
 * Carries the telemetry payloads for an update of all toggles, for its success and for its
 * failure, each able to read itself from a JsonReader and to write itself as a JSON object.
 * wireNames supplies the texts that stand for the failure kinds.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::reliability {

struct ReliabilityKitFeatureTogglesAllUpdateParameters {
    std::int64_t time = 0;

    [[nodiscard]] static ReliabilityKitFeatureTogglesAllUpdateParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct ReliabilityKitFeatureTogglesAllUpdateSuccessParameters {
    [[nodiscard]] static ReliabilityKitFeatureTogglesAllUpdateSuccessParameters fromJson(JsonReader&) { return {}; }
    [[nodiscard]] Json::Object toJson() const { return {}; }
};

struct ReliabilityKitFeatureTogglesAllUpdateFailParameters {
    enum class ErrortypeValues {
        valueBadrequest,
        valueServererror,
        valueFailedtoloadcache,
        valueSometogglesdonotexist,
        valueOther,
        valueTimeout
    };

    QString path;
    // Value-initialised, so a fresh instance holds the first enumerator, valueBadrequest; putting
    // another one first would change that default.
    ErrortypeValues errorType{};

    [[nodiscard]] static ReliabilityKitFeatureTogglesAllUpdateFailParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

WireNames<ReliabilityKitFeatureTogglesAllUpdateFailParameters::ErrortypeValues>
    wireNames(ReliabilityKitFeatureTogglesAllUpdateFailParameters::ErrortypeValues);

} // namespace parvelo::reliability
