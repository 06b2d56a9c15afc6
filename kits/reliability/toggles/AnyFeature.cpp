/*
 * Converts a toggle held as JSON into a checked `Feature<Json>`, and reads and writes it under the
 * same three member names, so the two directions must change together.
 */
#include "kits/reliability/toggles/AnyFeature.h"

namespace parvelo::reliability {

Result<Feature<Json>> AnyFeature::toFeature(const FeatureQuery& query) const
{
    // Asked for a Boolean, 1 becomes `true` and 0 becomes `false` before the type check. A 2 stays
    // a number and is left for `mismatch` to judge, as are 0 and 1 when no Boolean is asked for.
    const bool isNumericFlag = query.isBool && (value == Json(0) || value == Json(1));
    const Json typed = isNumericFlag ? Json(value == Json(1)) : value;
    if (const auto mismatch = query.mismatch(typed))
        return std::unexpected(FeatureResolutionError(FeatureResolutionErrorCode::decodingFailed, Error(*mismatch)));
    return Feature<Json>{typed, path, analyticsParametersOf(zel)};
}

AnyFeature AnyFeature::fromJson(JsonReader& reader)
{
    return {
        .zel = reader.required<Json>("zel"),
        .value = reader.required<Json>("value"),
        .path = reader.required<QString>("path"),
    };
}

Json::Object AnyFeature::toJson() const
{
    return {{"zel", zel}, {"value", value}, {"path", path}};
}

AnalyticsParameters analyticsParametersOf(const Json& object)
{
    AnalyticsParameters parameters;
    if (const Json::Object* members = object.asObject()) {
        for (const auto& [name, value] : *members) {
            if (const auto parameter = AnalyticsParameter::from(value))
                parameters.emplace(name, *parameter);
        }
    }
    return parameters;
}

} // namespace parvelo::reliability
