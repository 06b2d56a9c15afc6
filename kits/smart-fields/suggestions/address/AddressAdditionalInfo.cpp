/*
 * Reads and writes the detailed address members from a single table that pairs each JSON key with
 * a member. Both directions use that table, so they cannot drift apart. `Address` reads this type
 * and `AddressBaseInfo` from the same "data" object, and the keys of the two do not overlap.
 */
#include "kits/smart-fields/suggestions/address/AddressAdditionalInfo.h"

#include "kits/smart-fields/suggestions/address/TextMembers.h"

#include <array>

namespace parvelo::fields {

namespace {

using Info = AddressAdditionalInfo;

// A new member needs a field in the struct and a row here; without the row it would compile, yet
// be neither read nor written. The compiler cannot notice a key paired with the wrong member
// either, as all of them have the same type. For example, "region_type" must point to
// `regionType`, not to `regionTypeFull`.
constexpr auto members = std::to_array<TextMember<Info>>({
    {"country_iso_code", &Info::countryIsoCode},
    {"federal_district", &Info::federalDistrict},
    {"region_fias_id", &Info::regionFiasId},
    {"region_kladr_id", &Info::regionKladrId},
    {"region_iso_code", &Info::regionIsoCode},
    {"region_with_type", &Info::regionWithType},
    {"region_type", &Info::regionType},
    {"region_type_full", &Info::regionTypeFull},
    {"area_fias_id", &Info::areaFiasId},
    {"area_kladr_id", &Info::areaKladrId},
    {"area_with_type", &Info::areaWithType},
    {"area_type", &Info::areaType},
    {"area_type_full", &Info::areaTypeFull},
    {"area", &Info::area},
    {"city_fias_id", &Info::cityFiasId},
    {"city_kladr_id", &Info::cityKladrId},
    {"city_with_type", &Info::cityWithType},
    {"city_type", &Info::cityType},
    {"city_type_full", &Info::cityTypeFull},
    {"city_district_fias_id", &Info::cityDistrictFiasId},
    {"city_district_kladr_id", &Info::cityDistrictKladrId},
    {"city_district_with_type", &Info::cityDistrictWithType},
    {"city_district_type", &Info::cityDistrictType},
    {"city_district_type_full", &Info::cityDistrictTypeFull},
    {"city_district", &Info::cityDistrict},
    {"settlement_fias_id", &Info::settlementFiasId},
    {"settlement_kladr_id", &Info::settlementKladrId},
    {"settlement_with_type", &Info::settlementWithType},
    {"settlement_type", &Info::settlementType},
    {"settlement_type_full", &Info::settlementTypeFull},
    {"settlement", &Info::settlement},
    {"street_fias_id", &Info::streetFiasId},
    {"street_kladr_id", &Info::streetKladrId},
    {"street_with_type", &Info::streetWithType},
    {"street_type", &Info::streetType},
    {"street_type_full", &Info::streetTypeFull},
    {"house_fias_id", &Info::houseFiasId},
    {"house_kladr_id", &Info::houseKladrId},
    {"house_type", &Info::houseType},
    {"house_type_full", &Info::houseTypeFull},
    {"block_type", &Info::blockType},
    {"block_type_full", &Info::blockTypeFull},
    {"flat_type", &Info::flatType},
    {"flat_type_full", &Info::flatTypeFull},
    {"flat", &Info::flat},
    {"postal_box", &Info::postalBox},
    {"fias_id", &Info::fiasId},
    {"kladr_id", &Info::kladrId},
    {"okato", &Info::okato},
    {"oktmo", &Info::oktmo},
    {"tax_office", &Info::taxOffice},
    {"tax_office_legal", &Info::taxOfficeLegal},
});

} // namespace

// Has the signature that `reader.optional<AddressAdditionalInfo>` in `Address::fromJson` relies on
// to read the nested object.
AddressAdditionalInfo AddressAdditionalInfo::fromJson(JsonReader& reader)
{
    return readTextMembers<Info>(reader, members);
}

// Returns a plain object rather than a finished document, so a caller can merge it with the
// members of `AddressBaseInfo`, whose keys differ.
Json::Object AddressAdditionalInfo::toJson() const
{
    return writeTextMembers<Info>(*this, members);
}

} // namespace parvelo::fields
