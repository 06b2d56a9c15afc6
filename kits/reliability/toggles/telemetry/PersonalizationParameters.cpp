/*
 * Maps the failure payload to and from JSON under the keys "path" and "errorType", which fromJson
 * and toJson must spell alike for a payload to survive the round trip.
 */
#include "kits/reliability/toggles/telemetry/PersonalizationParameters.h"

namespace parvelo::reliability {

ReliabilityKitFeatureTogglesPersonalizationFailParameters
ReliabilityKitFeatureTogglesPersonalizationFailParameters::fromJson(JsonReader& reader)
{
    return {
        .path = reader.required<QString>("path"),
        .errorType = reader.required<ErrortypeValues>("errorType"),
    };
}

Json::Object ReliabilityKitFeatureTogglesPersonalizationFailParameters::toJson() const
{
    return {{"path", path}, {"errorType", errorType}};
}

WireNames<ReliabilityKitFeatureTogglesPersonalizationFailParameters::ErrortypeValues>
wireNames(ReliabilityKitFeatureTogglesPersonalizationFailParameters::ErrortypeValues)
{
    using enum ReliabilityKitFeatureTogglesPersonalizationFailParameters::ErrortypeValues;
    // The unnamed argument only picks the overload; its value plays no part. The texts are not the
    // enumerator names: valueTimeout pairs with "timeOut", with a capital O.
    return {
        {valuePersonalizationfailure, "personalizationFailure"},
        {valuePersonalizationdisabled, "personalizationDisabled"},
        {valueTimeout, "timeOut"},
        {valueOther, "other"},
    };
}

} // namespace parvelo::reliability
