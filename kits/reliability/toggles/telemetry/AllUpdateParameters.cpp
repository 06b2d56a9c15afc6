/*
 * Converts two sets of telemetry parameters to and from JSON, one with a time and one with a path
 * and an error type. All their members are required when read.
 */
#include "kits/reliability/toggles/telemetry/AllUpdateParameters.h"

namespace parvelo::reliability {

ReliabilityKitFeatureTogglesAllUpdateParameters
ReliabilityKitFeatureTogglesAllUpdateParameters::fromJson(JsonReader& reader)
{
    return {.time = reader.required<std::int64_t>("time")};
}

Json::Object ReliabilityKitFeatureTogglesAllUpdateParameters::toJson() const
{
    return {{"time", time}};
}

ReliabilityKitFeatureTogglesAllUpdateFailParameters
ReliabilityKitFeatureTogglesAllUpdateFailParameters::fromJson(JsonReader& reader)
{
    return {
        .path = reader.required<QString>("path"),
        .errorType = reader.required<ErrortypeValues>("errorType"),
    };
}

Json::Object ReliabilityKitFeatureTogglesAllUpdateFailParameters::toJson() const
{
    return {{"path", path}, {"errorType", errorType}};
}

// Gives the texts that stand for the error types in JSON. They differ from the enumerators in more
// than the prefix: valueBadrequest is written as badRequest and valueTimeout as timeOut. An
// enumerator can be renamed freely, but a changed text no longer matches data written before.
WireNames<ReliabilityKitFeatureTogglesAllUpdateFailParameters::ErrortypeValues>
wireNames(ReliabilityKitFeatureTogglesAllUpdateFailParameters::ErrortypeValues)
{
    using enum ReliabilityKitFeatureTogglesAllUpdateFailParameters::ErrortypeValues;
    return {
        {valueBadrequest, "badRequest"},
        {valueServererror, "serverError"},
        {valueFailedtoloadcache, "failedToLoadCache"},
        {valueSometogglesdonotexist, "someTogglesDoNotExist"},
        {valueOther, "other"},
        {valueTimeout, "timeOut"},
    };
}

} // namespace parvelo::reliability
