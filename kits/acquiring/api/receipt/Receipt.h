/*
 * Defines a receipt as a plain value whose members may each be absent. The type does not say which
 * of them the API demands, so a receipt with nothing set is a valid object.
 */
#pragma once

#include "kits/acquiring/api/receipt/AgentData.h"
#include "kits/acquiring/api/receipt/Item.h"
#include "kits/acquiring/api/receipt/SupplierInfo.h"
#include "kits/acquiring/api/receipt/Taxation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// The fiscal receipt that a payment may carry.
struct Receipt {
    std::optional<QString> shopCode{};
    std::optional<QString> email{};
    std::optional<QString> phone{};
    // Empty means that no taxation was given, which is not the same as osn.
    std::optional<Taxation> taxation{};
    std::optional<std::vector<Item>> items{};
    std::optional<AgentData> agentData{};
    std::optional<SupplierInfo> supplierInfo{};
    std::optional<QString> customer{};
    std::optional<QString> customerInn{};

    [[nodiscard]] static Receipt fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    // Compares member by member. Items are compared in order, so the same lines in another order
    // make a different receipt.
    bool operator==(const Receipt&) const = default;
};

} // namespace parvelo::acquiring
