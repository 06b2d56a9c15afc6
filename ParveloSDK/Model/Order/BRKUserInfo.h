#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo {

/// What the backend knows of the signed-in customer.
struct BRKUserInfo {
    std::optional<QString> firstName;
    bool personalInfoUpdate = false;

    [[nodiscard]] static BRKUserInfo fromJson(JsonReader& reader);
    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
