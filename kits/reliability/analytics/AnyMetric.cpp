/*
 * Converts a metric to and from JSON, with the client's and the event's parameters as nested
 * objects that have their own pair of methods. Reading and writing have to agree on keys and
 * types: a key renamed on one side only could not be read back, as everything but ssoId is
 * required.
 */
#include "kits/reliability/analytics/AnyMetric.h"

namespace parvelo::reliability {

AnyMetric::ClientParameters AnyMetric::ClientParameters::fromJson(JsonReader& reader)
{
    // Designated initializers have to follow the order in which the fields are declared, so a
    // field moved there has to move here too.
    return {
        .deviceId = reader.required<QString>("deviceId"),
        .ssoId = reader.optional<QString>("ssoId"),
        .sessionId = reader.required<QString>("sessionId"),
        .sessionStartTime = reader.required<std::int64_t>("sessionStartTime"),
        .client = reader.required<QString>("client"),
        .clientVersion = reader.required<QString>("clientVersion"),
    };
}

Json::Object AnyMetric::ClientParameters::toJson() const
{
    Json::Object object{
        {"deviceId", deviceId}, {"sessionId", sessionId},         {"sessionStartTime", sessionStartTime},
        {"client", client},     {"clientVersion", clientVersion},
    };
    // Added separately so that the key is present only with a value, which matches the optional
    // read in fromJson.
    object.setIfPresent("ssoId", ssoId);
    return object;
}

AnyMetric::EventParameters AnyMetric::EventParameters::fromJson(JsonReader& reader)
{
    // The timestamps are taken as they come, without a conversion or a comparison of the two.
    return {
        .uuid = reader.required<QString>("uuid"),
        .sequence = reader.required<std::int64_t>("sequence"),
        .clientEventTimestamp = reader.required<std::int64_t>("clientEventTimestamp"),
        .clientUploadTimestamp = reader.required<std::int64_t>("clientUploadTimestamp"),
    };
}

Json::Object AnyMetric::EventParameters::toJson() const
{
    return {
        {"uuid", uuid},
        {"sequence", sequence},
        {"clientEventTimestamp", clientEventTimestamp},
        {"clientUploadTimestamp", clientUploadTimestamp},
    };
}

AnyMetric AnyMetric::fromJson(JsonReader& reader)
{
    return {
        .name = reader.required<QString>("name"),
        .project = reader.required<QString>("project"),
        .parameters = reader.required<Json>("parameters"),
        .clientParameters = reader.required<ClientParameters>("clientParameters"),
        .eventParameters = reader.required<EventParameters>("eventParameters"),
    };
}

Json::Object AnyMetric::toJson() const
{
    return {
        {"name", name},
        {"project", project},
        {"parameters", parameters},
        {"clientParameters", clientParameters},
        {"eventParameters", eventParameters},
    };
}

} // namespace parvelo::reliability
