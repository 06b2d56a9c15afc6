/*
 * Reads and writes the main address parts. The texts go through a key table, while the level,
 * which is an enumeration, is handled beside it in both directions.
 */
#include "kits/smart-fields/suggestions/address/AddressBaseInfo.h"

#include "kits/smart-fields/suggestions/address/TextMembers.h"

#include <array>

namespace parvelo::fields {

namespace {

// Shared by reading and writing, so the two always use the same key.
constexpr auto levelKey = "fias_level";

constexpr auto members = std::to_array<TextMember<AddressBaseInfo>>({
    {"postal_code", &AddressBaseInfo::postalCode},
    {"country", &AddressBaseInfo::country},
    {"region", &AddressBaseInfo::region},
    {"city", &AddressBaseInfo::city},
    {"street", &AddressBaseInfo::street},
    {"house", &AddressBaseInfo::house},
    {"block", &AddressBaseInfo::block},
});

} // namespace

AddressBaseInfo AddressBaseInfo::fromJson(JsonReader& reader)
{
    auto info = readTextMembers<AddressBaseInfo>(reader, members);
    // Must follow the table read, which creates the whole struct.
    info.fiasLevel = reader.optional<FIASLevel>(levelKey);
    return info;
}

Json::Object AddressBaseInfo::toJson() const
{
    Json::Object object;
    // An unknown level leaves the key out.
    object.setIfPresent(levelKey, fiasLevel);
    object.setAll(writeTextMembers<AddressBaseInfo>(*this, members));
    return object;
}

} // namespace parvelo::fields
