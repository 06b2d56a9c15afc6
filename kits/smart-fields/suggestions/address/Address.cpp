#include "kits/smart-fields/suggestions/address/Address.h"

namespace parvelo::fields {

Address Address::fromJson(JsonReader& reader)
{
    // One flat object holds the members of both kinds of details.
    return {
        .value = reader.required<QString>("value"),
        .unrestrictedValue = reader.optional<QString>("unrestricted_value"),
        .baseInfo = reader.optional<AddressBaseInfo>("data"),
        .additionalInfo = reader.optional<AddressAdditionalInfo>("data"),
    };
}

bool Address::hasLevelIn(const std::set<FIASLevel>& levels) const
{
    return baseInfo && baseInfo->fiasLevel && levels.contains(*baseInfo->fiasLevel);
}

} // namespace parvelo::fields
