/*
 * Reads and writes a suggested name as JSON, where the value must be present and the gender may be
 * absent.
 */
#include "kits/smart-fields/suggestions/names/PopularNameSuggest.h"

namespace parvelo::fields {

PopularNameSuggest PopularNameSuggest::fromJson(JsonReader& reader)
{
    return {
        .value = reader.required<QString>("value"),
        .gender = reader.optional<PupularNameGender>("gender"),
    };
}

Json::Object PopularNameSuggest::toJson() const
{
    Json::Object object{{"value", value}};
    object.setIfPresent("gender", gender);
    return object;
}

} // namespace parvelo::fields
