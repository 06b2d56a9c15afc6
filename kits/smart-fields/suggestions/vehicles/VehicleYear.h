#pragma once

#include <QString>
#include <optional>

namespace parvelo::fields {

/// A year of manufacture. It can only be picked, never typed.
struct VehicleYear {
    QString value;

    [[nodiscard]] static std::optional<VehicleYear> fromText(const QString&) { return std::nullopt; }
    [[nodiscard]] QString text() const { return value; }

    bool operator==(const VehicleYear&) const = default;
};

} // namespace parvelo::fields
