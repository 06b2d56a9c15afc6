/*
 * Converts an id and name pair from and to JSON, with both keys required when reading.
 */
#include "kits/smart-fields/suggestions/vehicles/VehiclePart.h"

namespace parvelo::fields {

VehiclePart VehiclePart::fromJson(JsonReader& reader)
{
    return {
        .id = reader.required<QString>("Id"),
        .name = reader.required<QString>("Name"),
    };
}

Json::Object VehiclePart::toJson() const
{
    return {{"Id", id}, {"Name", name}};
}

} // namespace parvelo::fields
