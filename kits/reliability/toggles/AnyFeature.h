#pragma once

#include "kits/reliability/toggles/FeatureQuery.h"

namespace parvelo::reliability {

/// One toggle as the toggles service describes it, and as the caches keep it.
struct AnyFeature {
    /// Its members become the analytics parameters.
    Json zel;
    Json value;
    /// The toggle's id.
    QString path;

    /// The numbers 0 and 1 also serve as a Boolean.
    [[nodiscard]] Result<Feature<Json>> toFeature(const FeatureQuery& query) const;

    [[nodiscard]] static AnyFeature fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const AnyFeature&) const = default;
};

/// The members of an object that are not null; none of any other value.
[[nodiscard]] AnalyticsParameters analyticsParametersOf(const Json& object);

} // namespace parvelo::reliability
