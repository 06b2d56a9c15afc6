#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// The answer that ends the confirmation of a card.
struct AddCardStatusResponse : ResponseOperation {
    /// Neither read nor written.
    std::optional<QString> requestKey{};
    std::optional<QString> cardId{};

    [[nodiscard]] static AddCardStatusResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const AddCardStatusResponse&) const = default;
};

} // namespace parvelo::acquiring
