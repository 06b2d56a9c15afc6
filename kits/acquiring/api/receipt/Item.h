#pragma once

#include "kits/acquiring/api/receipt/AgentData.h"
#include "kits/acquiring/api/receipt/PaymentMethod.h"
#include "kits/acquiring/api/receipt/PaymentObject.h"
#include "kits/acquiring/api/receipt/SupplierInfo.h"
#include "kits/acquiring/api/receipt/Tax.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// One line of a receipt. Its price and amount are in kopecks.
struct Item {
    std::int64_t price = 0;
    double quantity = 0;
    std::optional<QString> name{};
    std::int64_t amount = 0;
    std::optional<Tax> tax{};
    std::optional<QString> ean13{};
    std::optional<QString> shopCode{};
    std::optional<QString> measurementUnit{};
    std::optional<PaymentMethod> paymentMethod{};
    std::optional<PaymentObject> paymentObject{};
    std::optional<AgentData> agentData{};
    std::optional<SupplierInfo> supplierInfo{};

    [[nodiscard]] static Item fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Item&) const = default;
};

} // namespace parvelo::acquiring
