/*
 * Turns the fetch payloads that have fields into JSON and back, through keys shared by each pair
 * of methods.
 */
#include "kits/reliability/toggles/telemetry/ToggleFetchParameters.h"

namespace parvelo::reliability {

ZELSingleFetchTraceParameters ZELSingleFetchTraceParameters::fromJson(JsonReader& reader)
{
    // The time is read as unsigned to match the field; inside these braces a signed 64-bit result
    // would be a narrowing conversion, which does not compile.
    return {
        .time = reader.required<std::uint64_t>("time"),
        .toggleId = reader.required<QString>("toggleId"),
    };
}

Json::Object ZELSingleFetchTraceParameters::toJson() const
{
    return {{"time", time}, {"toggleId", toggleId}};
}

ZELBulkFetchTraceParameters ZELBulkFetchTraceParameters::fromJson(JsonReader& reader)
{
    return {.time = reader.required<std::uint64_t>("time")};
}

Json::Object ZELBulkFetchTraceParameters::toJson() const
{
    return {{"time", time}};
}

ZELSingleEventFetchParameters ZELSingleEventFetchParameters::fromJson(JsonReader& reader)
{
    return {.toggleId = reader.required<QString>("toggleId")};
}

Json::Object ZELSingleEventFetchParameters::toJson() const
{
    return {{"toggleId", toggleId}};
}

} // namespace parvelo::reliability
