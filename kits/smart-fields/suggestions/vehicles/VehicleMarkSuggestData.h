#pragma once

#include "kits/smart-fields/suggestions/vehicles/VehicleMark.h"

#include <QString>

namespace parvelo::fields {

/// The user info of a suggested mark.
struct VehicleMarkSuggestData {
    VehicleMark mark;
    /// Whether the pick is final. Otherwise the field takes only `text`, and the list goes on from there.
    bool needUpdateModel = false;
    QString text;

    bool operator==(const VehicleMarkSuggestData&) const = default;
};

} // namespace parvelo::fields
