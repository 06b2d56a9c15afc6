/*
 * Reads and writes a payload of one toggle identifier, and wraps it into a telemetry event.
 */
#include "kits/reliability/toggles/telemetry/SingleToggleParsingFailedParameters.h"

#include "kits/reliability/logging/KitLogger.h"

namespace parvelo::reliability {

SingleToggleParsingFailedParameters SingleToggleParsingFailedParameters::fromJson(JsonReader& reader)
{
    return {.toggleId = reader.required<QString>("toggleId")};
}

Json::Object SingleToggleParsingFailedParameters::toJson() const
{
    return {{"toggleId", toggleId}};
}

BasicEvent SingleToggleParsingFailedParameters::event() const
{
    // The payload goes through toJson, so a field added there reaches the event as well.
    return BasicEvent::telemetry("reliabilityKit.featureToggles.single.parsingFailed", reliabilityKitTag, toJson());
}

} // namespace parvelo::reliability
