/*
 * Converts the payloads of a single toggle's update, its success and its failure to JSON objects
 * and back. Each fromJson asks the reader for the same keys that its toJson writes, so a key
 * changed on one side has to change on the other.
 */
#include "kits/reliability/toggles/telemetry/SingleUpdateParameters.h"

namespace parvelo::reliability {

ReliabilityKitFeatureTogglesSingleUpdateParameters
ReliabilityKitFeatureTogglesSingleUpdateParameters::fromJson(JsonReader& reader)
{
    // Designated initialisers must keep the order in which the struct declares its fields, and
    // they are evaluated in that order: time is read before toggleId.
    return {
        .time = reader.required<std::int64_t>("time"),
        .toggleId = reader.required<QString>("toggleId"),
    };
}

Json::Object ReliabilityKitFeatureTogglesSingleUpdateParameters::toJson() const
{
    return {{"time", time}, {"toggleId", toggleId}};
}

ReliabilityKitFeatureTogglesSingleUpdateSuccessParameters
ReliabilityKitFeatureTogglesSingleUpdateSuccessParameters::fromJson(JsonReader& reader)
{
    return {.toggleId = reader.required<QString>("toggleId")};
}

Json::Object ReliabilityKitFeatureTogglesSingleUpdateSuccessParameters::toJson() const
{
    return {{"toggleId", toggleId}};
}

ReliabilityKitFeatureTogglesSingleUpdateFailParameters
ReliabilityKitFeatureTogglesSingleUpdateFailParameters::fromJson(JsonReader& reader)
{
    return {
        .toggleId = reader.required<QString>("toggleId"),
        .errorType = reader.required<ErrortypeValues>("errorType"),
    };
}

Json::Object ReliabilityKitFeatureTogglesSingleUpdateFailParameters::toJson() const
{
    return {{"toggleId", toggleId}, {"errorType", errorType}};
}

WireNames<ReliabilityKitFeatureTogglesSingleUpdateFailParameters::ErrortypeValues>
wireNames(ReliabilityKitFeatureTogglesSingleUpdateFailParameters::ErrortypeValues)
{
    using enum ReliabilityKitFeatureTogglesSingleUpdateFailParameters::ErrortypeValues;
    // A new enumerator needs a row here to have a text; valueToggledoesnotexist, for one, is
    // paired with "toggleDoesNotExist".
    return {
        {valueBadrequest, "badRequest"},
        {valueServererror, "serverError"},
        {valueToggledoesnotexist, "toggleDoesNotExist"},
        {valueFailedtoloadcache, "failedToLoadCache"},
        {valueOther, "other"},
        {valueTimeout, "timeOut"},
    };
}

} // namespace parvelo::reliability
