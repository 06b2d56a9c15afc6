#pragma once

#include "kits/smart-fields/suggestions/vehicles/VehiclePart.h"
#include "platform/core/WireName.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

enum class VehicleAttributeKind { autobox, engine, geerbox };

/// The keys under which the parts stand, in the service's own spelling.
[[nodiscard]] inline WireNames<VehicleAttributeKind> wireNames(VehicleAttributeKind)
{
    return {
        {VehicleAttributeKind::autobox, "AutoBox"},
        {VehicleAttributeKind::engine, "Engine"},
        {VehicleAttributeKind::geerbox, "GeerBox"},
    };
}

/// A technical attribute of a vehicle. It can only be picked, never typed.
template <VehicleAttributeKind kind>
struct VehicleAttribute {
    QString name;
    QString id;

    [[nodiscard]] static VehicleAttribute fromJson(JsonReader& reader)
    {
        const auto part = reader.required<VehiclePart>(wireName(kind));
        return {.name = part.name, .id = part.id};
    }

    [[nodiscard]] static std::optional<VehicleAttribute> fromText(const QString&) { return std::nullopt; }
    [[nodiscard]] QString text() const { return name; }

    bool operator==(const VehicleAttribute&) const = default;
};

using VehicleAutobox = VehicleAttribute<VehicleAttributeKind::autobox>;
using VehicleEngine = VehicleAttribute<VehicleAttributeKind::engine>;
using VehicleGeerbox = VehicleAttribute<VehicleAttributeKind::geerbox>;

} // namespace parvelo::fields
