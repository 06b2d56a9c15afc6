/*
 * Reads a receipt from a JSON object and writes it back under the same keys. No member is
 * compulsory in either direction. A key added to one method belongs in the other too, or the
 * member is lost on the way there and back.
 */
#include "kits/acquiring/api/receipt/Receipt.h"

namespace parvelo::acquiring {

Receipt Receipt::fromJson(JsonReader& reader)
{
    reader.expect(Json::Kind::object);
    // Read as text first, because taxationFrom knows no failure: "patent" gives patent and "abc"
    // gives osn. With no text at all the member stays empty instead of becoming osn.
    const auto taxation = reader.lenient<QString>("Taxation");
    return {
        .shopCode = reader.lenient<QString>("ShopCode"),
        .email = reader.lenient<QString>("Email"),
        .phone = reader.lenient<QString>("Phone"),
        .taxation = taxation ? std::optional(taxationFrom(*taxation)) : std::nullopt,
        .items = reader.lenient<std::vector<Item>>("Items"),
        .agentData = reader.lenient<AgentData>("AgentData"),
        .supplierInfo = reader.lenient<SupplierInfo>("SupplierInfo"),
        .customer = reader.lenient<QString>("Customer"),
        .customerInn = reader.lenient<QString>("CustomerInn"),
    };
}

Json::Object Receipt::toJson() const
{
    Json::Object json;
    json.setIfPresent("ShopCode", shopCode);
    json.setIfPresent("Taxation", taxation);
    json.setIfPresent("Email", email);
    json.setIfPresent("Phone", phone);
    json.setIfPresent("Items", items);
    json.setIfPresent("AgentData", agentData);
    json.setIfPresent("SupplierInfo", supplierInfo);
    json.setIfPresent("Customer", customer);
    json.setIfPresent("CustomerInn", customerInn);
    return json;
}

} // namespace parvelo::acquiring
