/*
 * Converts a message extension from and to JSON, with the same four members both ways.
 */
#include "tds/messages/MessageExtensionAttribute.h"

namespace parvelo::tds {

// All four are required, and the data is a flat map from text to text.
MessageExtensionAttribute MessageExtensionAttribute::fromJson(JsonReader& reader)
{
    return {
        .criticalityIndicator = reader.required<bool>("criticalityIndicator"),
        .data = reader.required<std::map<QString, QString>>("data"),
        .id = reader.required<QString>("id"),
        .name = reader.required<QString>("name"),
    };
}

Json::Object MessageExtensionAttribute::toJson() const
{
    return {{"criticalityIndicator", criticalityIndicator}, {"data", data}, {"id", id}, {"name", name}};
}

} // namespace parvelo::tds
