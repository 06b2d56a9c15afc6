#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// One shop's share of a marketplace order.
struct Shop {
    std::optional<QString> shopCode{};
    std::optional<QString> name{};
    /// In kopecks.
    std::optional<std::int64_t> amount{};
    std::optional<QString> fee{};

    [[nodiscard]] static Shop fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Shop&) const = default;
};

} // namespace parvelo::acquiring
