/*
 * Holds one name from the popular names service, and defines the list element that shows its value
 * and carries the whole record as user info.
 */
#pragma once

#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"
#include "kits/smart-fields/suggestions/names/PupularNameGender.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

struct PopularNameSuggest {
    QString value;
    // When unset, picking the name leaves the inputs with no shared gender.
    std::optional<PupularNameGender> gender{};

    [[nodiscard]] static PopularNameSuggest fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PopularNameSuggest&) const = default;
};

using NameSuggestElement = SFSuggestProviderElement<QString, PopularNameSuggest>;

} // namespace parvelo::fields
