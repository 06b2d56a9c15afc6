/*
 * Declares the supplier details that a Receipt can carry, as a value that converts to and from
 * JSON.
 */
#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace parvelo::acquiring {

struct SupplierInfo {
    // No list and an empty list are different values, also to the comparison below.
    std::optional<QStringList> phones{};
    std::optional<QString> name{};
    /// The taxpayer number.
    std::optional<QString> inn{};

    [[nodiscard]] static SupplierInfo fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const SupplierInfo&) const = default;
};

} // namespace parvelo::acquiring
