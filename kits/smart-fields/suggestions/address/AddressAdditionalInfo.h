/*
 * Holds the detailed half of an address answer as optional texts, one for each key in the table of
 * the source file. The other half, with the plain names of the main parts and the level, is
 * `AddressBaseInfo`. Nothing here is checked or interpreted.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// The register's identifiers, codes and type names for each level of an address, exactly as received.
struct AddressAdditionalInfo {
    // Every member starts as nullopt, so an address can be built with just some of them set.
    std::optional<QString> countryIsoCode{};
    std::optional<QString> federalDistrict{};
    std::optional<QString> regionFiasId{};
    std::optional<QString> regionKladrId{};
    std::optional<QString> regionIsoCode{};
    std::optional<QString> regionWithType{};
    std::optional<QString> regionType{};
    std::optional<QString> regionTypeFull{};
    std::optional<QString> areaFiasId{};
    std::optional<QString> areaKladrId{};
    std::optional<QString> areaWithType{};
    std::optional<QString> areaType{};
    std::optional<QString> areaTypeFull{};
    // Area, city district, settlement and flat have their bare names here, while those of region,
    // city, street, house and block are in `AddressBaseInfo`.
    std::optional<QString> area{};
    std::optional<QString> cityFiasId{};
    std::optional<QString> cityKladrId{};
    std::optional<QString> cityWithType{};
    std::optional<QString> cityType{};
    std::optional<QString> cityTypeFull{};
    std::optional<QString> cityDistrictFiasId{};
    std::optional<QString> cityDistrictKladrId{};
    std::optional<QString> cityDistrictWithType{};
    std::optional<QString> cityDistrictType{};
    std::optional<QString> cityDistrictTypeFull{};
    std::optional<QString> cityDistrict{};
    std::optional<QString> settlementFiasId{};
    std::optional<QString> settlementKladrId{};
    std::optional<QString> settlementWithType{};
    std::optional<QString> settlementType{};
    std::optional<QString> settlementTypeFull{};
    std::optional<QString> settlement{};
    std::optional<QString> streetFiasId{};
    std::optional<QString> streetKladrId{};
    std::optional<QString> streetWithType{};
    std::optional<QString> streetType{};
    std::optional<QString> streetTypeFull{};
    std::optional<QString> houseFiasId{};
    std::optional<QString> houseKladrId{};
    std::optional<QString> houseType{};
    std::optional<QString> houseTypeFull{};
    // Block and flat have type names but no identifiers of their own, unlike house.
    std::optional<QString> blockType{};
    std::optional<QString> blockTypeFull{};
    std::optional<QString> flatType{};
    std::optional<QString> flatTypeFull{};
    std::optional<QString> flat{};
    std::optional<QString> postalBox{};
    // Without a level in its name, and read from "fias_id"; not to be confused with the
    // identifiers of single levels above.
    std::optional<QString> fiasId{};
    std::optional<QString> kladrId{};
    // Codes stay text, since a number would lose leading zeros: "045" would become 45.
    std::optional<QString> okato{};
    std::optional<QString> oktmo{};
    std::optional<QString> taxOffice{};
    std::optional<QString> taxOfficeLegal{};

    [[nodiscard]] static AddressAdditionalInfo fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    // Compares member by member, so nullopt and an empty string count as different.
    bool operator==(const AddressAdditionalInfo&) const = default;
};

} // namespace parvelo::fields
