#pragma once

#include "kits/reliability/toggles/Feature.h"
#include "kits/reliability/toggles/FeatureErrors.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <concepts>

namespace parvelo::reliability {

/// A toggle as the code that owns it declares it. `T` is anything that is written to and read from JSON.
template <class T>
struct FeatureDescription {
    QString id;
    QString name;
    /// The work item that introduced the toggle.
    QString issueKey;
    QString group;
    T defaultValue;

    [[nodiscard]] Feature<T> defaultFeature() const { return {defaultValue, id}; }

    /// The default, if exactly its type is asked for.
    template <class Asked>
    [[nodiscard]] Result<Feature<Asked>, ConvertionError> toFeature() const
    {
        if constexpr (std::same_as<Asked, T>)
            return defaultFeature();
        else
            return std::unexpected(ConvertionError::valueTypeMismatch);
    }

    [[nodiscard]] static FeatureDescription fromJson(JsonReader& reader)
    {
        return {
            .id = reader.required<QString>("id"),
            .name = reader.required<QString>("name"),
            .issueKey = reader.required<QString>("issueKey"),
            .group = reader.required<QString>("group"),
            .defaultValue = reader.required<T>("defaultValue"),
        };
    }

    [[nodiscard]] Json::Object toJson() const
    {
        return {{"id", id}, {"name", name}, {"issueKey", issueKey}, {"group", group}, {"defaultValue", defaultValue}};
    }
};

} // namespace parvelo::reliability
