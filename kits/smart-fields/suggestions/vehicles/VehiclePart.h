/*
 * Holds the id and name pair that VehicleAttribute reads from under its kind's key.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::fields {

struct VehiclePart {
    QString id;
    QString name;

    [[nodiscard]] static VehiclePart fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::fields
