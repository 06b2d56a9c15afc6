#pragma once

#include "kits/smart-fields/suggestions/vehicles/VehicleMark.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleYear.h"

#include <optional>

namespace parvelo::fields {

/// What the fields that describe one vehicle share.
struct VehicleSuggestContext {
    std::optional<VehicleMark> mark;
    std::optional<VehicleYear> year;
};

} // namespace parvelo::fields
