/*
 * Maps an event to a database row, with its three parameter groups serialised to JSON and the
 * name, project and time in columns of their own.
 */
#include "kits/reliability/analytics/storage/EventMO.h"

namespace parvelo::reliability {

EntityDescription EventMO::entityDescription()
{
    using enum EntityDescription::AttributeType;
    return {
        .name = "EventMO",
        .attributes =
            {
                {"clientParameters", bytes},
                {"eventParameters", bytes},
                {"name", text},
                {"parameters", bytes},
                {"project", text},
                {"timestamp", integer},
            },
    };
}

store::SqlRow EventMO::toRow() const
{
    // The values stand in the same order as the attributes in `entityDescription()`; a change to
    // one needs the same change in the other.
    return {clientParameters, eventParameters, name, parameters, project, timestamp};
}

Result<void> EventMO::configure(const AnyMetric& event)
{
    // Checked before any field is written, so a refused event leaves the record as it was.
    if (!event.parameters.asObject() && !event.parameters.asArray()) {
        return std::unexpected(
            JsonError{JsonError::Kind::typeMismatch, "parameters", "Expected an object or an array."});
    }
    name = event.name;
    project = event.project;
    parameters = event.parameters.serialize();
    clientParameters = Json(event.clientParameters).serialize();
    eventParameters = Json(event.eventParameters).serialize();
    // Repeats the time held inside `eventParameters`, so that it can be read without parsing the
    // JSON.
    timestamp = event.eventParameters.clientEventTimestamp;
    return {};
}

} // namespace parvelo::reliability
