/*
 * Converts a make and model from and to JSON, with all four keys required when reading.
 */
#include "kits/smart-fields/suggestions/vehicles/VehicleMark.h"

#include <cstdint>

namespace parvelo::fields {

VehicleMark VehicleMark::fromJson(JsonReader& reader)
{
    // The ids must arrive as integers and are kept as decimal text, so 42 becomes "42".
    return {
        .modelId = QString::number(reader.required<std::int64_t>("ModelId")),
        .makerId = QString::number(reader.required<std::int64_t>("MakerId")),
        .maker = reader.required<QString>("Maker"),
        .model = reader.required<QString>("Model"),
    };
}

Json::Object VehicleMark::toJson() const
{
    return {{"ModelId", modelId}, {"MakerId", makerId}, {"Maker", maker}, {"Model", model}};
}

} // namespace parvelo::fields
