/*
 * Decodes addresses and vehicle attributes from JSON and writes them back, fixing which members
 * are required, which may be missing and where reading and writing differ. Failed decoding shows
 * as an empty result, which the tests check as false.
 */
#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "kits/smart-fields/suggestions/address/Address.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleAttribute.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleMark.h"

#include <gtest/gtest.h>

namespace parvelo::fields {

namespace {

template <class T>
Result<T, JsonError> decode(const char* json)
{
    return decodeJson<T>(QByteArray(json));
}

TEST(Address, ReadsBothKindsOfDetailsFromOneObjectAndWritesThemBack)
{
    const auto address = decode<Address>(
        R"({"value": "x", "data": {"fias_level": "65", "city": "Тверь", "flat": "12", "okato": null, "geo": 1}})");
    ASSERT_TRUE(address);
    // The flat members of "data" are split between two structures. A null "okato" counts as absent
    // and the unknown "geo" is ignored.
    EXPECT_EQ(address->baseInfo, (AddressBaseInfo{.fiasLevel = FIASLevel::planningStructure, .city = "Тверь"}));
    EXPECT_EQ(address->additionalInfo, AddressAdditionalInfo{.flat = "12"});
    // Members that are not set are left out, not written as null.
    EXPECT_EQ(Json(*address->baseInfo).serialize(), R"({"fias_level":"65","city":"Тверь"})");
    EXPECT_EQ(Json(*address->additionalInfo).serialize(), R"({"flat":"12"})");
}

TEST(Address, WithoutDataEqualsATypedOne)
{
    const Address typed = valueFromText<Address>("x").value();
    EXPECT_EQ(decode<Address>(R"({"value": "x", "data": null})").value(), typed);
    EXPECT_EQ(decode<UninitializableAddress>(R"({"value": "x"})").value(), typed);
    // An empty "data" object still creates details, so the address differs from one with no
    // details at all.
    EXPECT_NE(decode<Address>(R"({"value": "x", "data": {}})").value(), typed);
    EXPECT_FALSE(valueFromText<UninitializableAddress>("x"));
}

TEST(Address, OneBadMemberFailsTheWhole)
{
    // The level has to be a known code given as a string: the string "2" and the number 8 both
    // fail. Nothing is skipped to save the rest.
    for (const char* json : {R"({"value": null})", R"({"value": "x", "data": {"fias_level": "2"}})",
                             R"({"value": "x", "data": {"fias_level": 8}})", R"({"value": "x", "data": {"flat": 12}})",
                             R"({"value": "x", "data": []})"}) {
        EXPECT_FALSE(decode<Address>(json)) << json;
    }
}

TEST(Vehicle, MarkReadsNumericIdsAndWritesThemAsStrings)
{
    const auto mark = decode<VehicleMark>(R"({"ModelId": 12, "MakerId": -7, "Maker": "Лада", "Model": "Нива"})");
    ASSERT_TRUE(mark);
    EXPECT_EQ(textOf(*mark), "Лада Нива");
    EXPECT_EQ(Json(*mark).serialize(), R"({"ModelId":"12","MakerId":"-7","Maker":"Лада","Model":"Нива"})");
    // Ids are read as numbers but written as strings, so the written form cannot be decoded again.
    EXPECT_FALSE(decodeJson<VehicleMark>(Json(*mark)));
}

TEST(Vehicle, EachAttributeReadsItsOwnKey)
{
    // Both keys stand in one object, and each type picks its own. The engine finds no key and
    // fails instead of giving an empty value.
    constexpr auto json = R"({"AutoBox": {"Id": "1", "Name": "AT"}, "GeerBox": {"Id": "2", "Name": "MT"}})";
    EXPECT_EQ(decode<VehicleAutobox>(json).value(), (VehicleAutobox{.name = "AT", .id = "1"}));
    EXPECT_EQ(textOf(decode<VehicleGeerbox>(json).value()), "MT");
    EXPECT_FALSE(decode<VehicleEngine>(json));
}

} // namespace

} // namespace parvelo::fields
