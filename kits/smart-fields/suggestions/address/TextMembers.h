#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>
#include <span>

namespace parvelo::fields {

/// An optional text of a record, with its JSON key.
template <class Record>
struct TextMember {
    const char* key;
    std::optional<QString> Record::*field;
};

template <class Record>
[[nodiscard]] Record readTextMembers(JsonReader& reader, std::span<const TextMember<Record>> members)
{
    Record record;
    for (const auto& [key, field] : members) {
        record.*field = reader.optional<QString>(key);
    }
    return record;
}

/// Absent texts are left out.
template <class Record>
[[nodiscard]] Json::Object writeTextMembers(const Record& record, std::span<const TextMember<Record>> members)
{
    Json::Object object;
    for (const auto& [key, field] : members) {
        object.setIfPresent(key, record.*field);
    }
    return object;
}

} // namespace parvelo::fields
