/*
 * Reads and writes a supplier's details under the same three keys, none of them compulsory.
 */
#include "kits/acquiring/api/receipt/SupplierInfo.h"

namespace parvelo::acquiring {

SupplierInfo SupplierInfo::fromJson(JsonReader& reader)
{
    reader.expect(Json::Kind::object);
    return {
        .phones = reader.lenient<QStringList>("Phones"),
        .name = reader.lenient<QString>("Name"),
        .inn = reader.lenient<QString>("Inn"),
    };
}

Json::Object SupplierInfo::toJson() const
{
    Json::Object json;
    // The phones are a list even when there is only one number.
    json.setIfPresent("Phones", phones);
    json.setIfPresent("Name", name);
    json.setIfPresent("Inn", inn);
    return json;
}

} // namespace parvelo::acquiring
