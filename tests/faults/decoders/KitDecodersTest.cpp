/*
 * Puts sound and damaged bodies through the readers for pins, feature toggles, stored log rows and
 * input suggestions. Pins and log rows have readers of their own, since they are not plain
 * records; the rest goes through record(), to which the toggle rows add a use for the decoded
 * value. Checks on accepted values sit inside the readers, so they also cover the mutants that get
 * accepted.
 */
#include "kits/pinning/list/PinsExchange.h"
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"
#include "kits/reliability/logging/storage/LogMO.h"
#include "kits/reliability/logging/upload/UploadObject.h"
#include "kits/reliability/toggles/AnyFeature.h"
#include "kits/reliability/toggles/remote/GetTogglesV2.h"
#include "kits/reliability/toggles/remote/GetTogglesV3.h"
#include "kits/reliability/values/StrictJson.h"
#include "kits/smart-fields/suggestions/address/Address.h"
#include "kits/smart-fields/suggestions/names/PopularNameSuggest.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleAttribute.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleMark.h"
#include "tests/faults/decoders/Decoder.h"

namespace parvelo::test {

namespace {

using namespace reliability;

// The required host is the one that the sound body lists, though the body spells it `A.example`.
// An accepted payload must survive being written and read again, and must also be fit to build a
// warden from.
bool readPins(const QByteArray& body)
{
    const auto configuration =
        pinning::readPinsResponse({.statusCode = 200, .body = body}, {.requiredHosts = {{.host = "a.example"}}});
    if (!configuration)
        return false;
    expectRoundTrip(configuration->payload);
    const auto warden = pinning::PinWardenConfigurationFactory().makeConfiguration(configuration->payload);
    // An entry that has pins must be found in the warden under its own host name, even if damage
    // has altered that name. An entry without pins is let off.
    for (const auto& entry : configuration->payload)
        EXPECT_TRUE(entry.pins.empty() || warden.pinsOf(entry.host));
    return true;
}

// Asks for each item as a bool feature, whatever its value is. The sound value is the number 1, so
// getting no flag is acceptable, but a flag that does come back must hold a boolean.
template <class Response>
void resolveToggles(const Response& answer)
{
    for (const AnyFeature& item : answer.response.items) {
        if (const auto flag = item.toFeature(FeatureQuery::of(FeatureDescription<bool>{}))) {
            EXPECT_EQ(flag->value.kind(), Json::Kind::boolean);
        }
    }
    expectRoundTrip(answer);
}

/// The row's time is damaged along with its metadata, from which it is taken.
bool uploadStoredLog(const QByteArray& metadata)
{
    // Metadata that does not parse, or that has no numeric time, gives a timestamp of 0 instead of
    // an early return, so toEntity() gets to judge every mutant.
    const double timestamp = Json::parse(metadata).value_or(Json())["time"].asDouble().value_or(0);
    const auto entry = LogMO{.message = "m", .metadata = metadata, .timestamp = timestamp}.toEntity();
    if (entry) {
        const VeskClientParameters client{ReliabilityEnv("device", {}, {}, {}, "shop")};
        // A fixed time, and not the clock, goes into the object, so a failing mutant can be
        // repeated.
        const auto object = uploadObject(*entry, client, QDateTime::fromSecsSinceEpoch(0), TimePrecision::milliseconds);
        EXPECT_TRUE(strictJson(object)) << "One damaged row must not hold up its batch.";
    }
    return entry.has_value();
}

TEST(KitDecodersTest, Pins)
{
    // The two raw strings are adjacent literals and join into one document.
    constexpr auto pins =
        R"({"payload": [{"host": "A.example", "pins": [{"pin": "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=",)"
        R"( "serial": "1", "is_online": true}]}]})";
    expectSurvival({{"pins", pins, readPins}});
}

TEST(KitDecodersTest, TogglesAndStoredLogs)
{
    // Both lists are members without braces, so that the bodies can combine them: version 2 sends
    // items beside missingItems, version 3 sends items beside errors, and the version 3 refusal
    // sends errors alone.
    const QByteArray items = R"("items": [{"zel": {"group": "a", "share": 0.5}, "value": 1, "path": "p"}])";
    const QByteArray errors = R"("errors": [{"message": "m", "code": "ENOTFOUND", "paths": ["q"]}])";
    expectSurvival({
        {"version 2", R"({"response": {"missingItems": ["q"], )" + items + "}}",
         record<GetTogglesResponseV2>(resolveToggles<GetTogglesResponseV2>)},
        {"version 3", R"({"response": {)" + items + ',' + errors + "}}",
         record<GetTogglesResponseV3>(resolveToggles<GetTogglesResponseV3>)},
        {"version 2 refusal", R"({"error": {"code": 4, "message": "m"}})", record<GetTogglesErrorResponse>()},
        {"version 3 refusal", R"({"response": {)" + errors + "}}", record<GetTogglesErrorResponseV3>()},
        {"log row", R"({"time": 1700000000.5, "params": {"ids": [1]}, "level": "x"})", uploadStoredLog},
    });
}

TEST(KitDecodersTest, Suggestions)
{
    // These records are given no use, so the rows ask only whether a value was decoded. The
    // Cyrillic texts take two bytes a letter, which lets byte damage cut a character in half.
    expectSurvival({
        {"names", R"([{"value": "Анна", "gender": "female"}])", record<std::vector<fields::PopularNameSuggest>>()},
        {"address", R"({"value": "Тверь", "data": {"city": "Тверь", "fias_level": "4"}})", record<fields::Address>()},
        {"vehicle", R"({"ModelId": 1, "MakerId": 2, "Maker": "a", "Model": "b"})", record<fields::VehicleMark>()},
        {"engine", R"({"Engine": {"Id": "1", "Name": "1.6"}})", record<fields::VehicleEngine>()},
    });
}

} // namespace

} // namespace parvelo::test
