/*
 * Reads the document from the outside in, payload, then hosts, then pins, and writes hosts and
 * pins back under the same keys, so that a saved list can be read again.
 */
#include "kits/pinning/list/Configuration.h"

namespace parvelo::pinning {

Pin Pin::fromJson(JsonReader& reader)
{
    return {
        .isOnline = reader.optional<bool>("is_online"),
        .pin = reader.required<QString>("pin"),
        .serial = reader.required<QString>("serial"),
    };
}

Json::Object Pin::toJson() const
{
    Json::Object json{{"serial", serial}, {"pin", pin}};
    // An absent flag is left out, so that it reads back as absent and not as false.
    json.setIfPresent("is_online", isOnline);
    return json;
}

BRMSSLPinningPayload BRMSSLPinningPayload::fromJson(JsonReader& reader)
{
    return {
        .host = reader.required<QString>("host"),
        .pins = reader.required<std::vector<Pin>>("pins"),
    };
}

Json::Object BRMSSLPinningPayload::toJson() const
{
    return {{"host", host}, {"pins", pins}};
}

Configuration Configuration::fromJson(JsonReader& reader)
{
    return {.payload = reader.required<HostsAndPins>("payload")};
}

} // namespace parvelo::pinning
