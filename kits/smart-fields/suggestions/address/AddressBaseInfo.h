/*
 * Holds the address parts that are read by name, together with the level that
 * `Address::hasLevelIn` tests.
 */
#pragma once

#include "kits/smart-fields/suggestions/address/FIASLevel.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// The main parts of an address.
struct AddressBaseInfo {
    // Nullopt matches no set of levels, so such an address fails each level check.
    std::optional<FIASLevel> fiasLevel{};
    // Text, so leading zeros survive.
    std::optional<QString> postalCode{};
    std::optional<QString> country{};
    std::optional<QString> region{};
    std::optional<QString> city{};
    std::optional<QString> street{};
    std::optional<QString> house{};
    std::optional<QString> block{};

    [[nodiscard]] static AddressBaseInfo fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const AddressBaseInfo&) const = default;
};

} // namespace parvelo::fields
