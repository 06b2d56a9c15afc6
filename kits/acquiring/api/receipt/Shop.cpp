/*
 * Converts a shop's share between a JSON object and a struct whose members may each be absent.
 * Both methods spell the same keys and have to change together.
 */
#include "kits/acquiring/api/receipt/Shop.h"

namespace parvelo::acquiring {

Shop Shop::fromJson(JsonReader& reader)
{
    reader.expect(Json::Kind::object);
    return {
        .shopCode = reader.lenient<QString>("ShopCode"),
        .name = reader.lenient<QString>("Name"),
        .amount = reader.lenient<std::int64_t>("Amount"),
        .fee = reader.lenient<QString>("Fee"),
    };
}

Json::Object Shop::toJson() const
{
    Json::Object json;
    json.setIfPresent("ShopCode", shopCode);
    json.setIfPresent("Name", name);
    // Passed on as an optional, so a missing amount stays distinct from 0.
    json.setIfPresent("Amount", amount);
    json.setIfPresent("Fee", fee);
    return json;
}

} // namespace parvelo::acquiring
