#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// A make and model. Its ids are read from JSON numbers, but written as strings.
struct VehicleMark {
    QString modelId;
    QString makerId;
    QString maker;
    QString model;

    [[nodiscard]] static VehicleMark fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    /// A mark can only be picked, never typed.
    [[nodiscard]] static std::optional<VehicleMark> fromText(const QString&) { return std::nullopt; }
    [[nodiscard]] QString text() const { return maker + ' ' + model; }

    bool operator==(const VehicleMark&) const = default;
};

} // namespace parvelo::fields
