/*
 * Defines payloads for fetching one toggle or many, in two forms: the trace payloads have a time,
 * the event payloads have none. The bulk event therefore has no fields at all.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::reliability {

/// `time` is filled by the trace, in milliseconds.
struct ZELSingleFetchTraceParameters {
    // Zero until it is filled, so a payload written before that carries 0 rather than an
    // indeterminate value.
    std::uint64_t time = 0;
    QString toggleId;

    [[nodiscard]] static ZELSingleFetchTraceParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

/// `time` is filled by the trace, in milliseconds.
struct ZELBulkFetchTraceParameters {
    std::uint64_t time = 0;

    [[nodiscard]] static ZELBulkFetchTraceParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct ZELSingleEventFetchParameters {
    QString toggleId;

    [[nodiscard]] static ZELSingleEventFetchParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct ZELBulkFetchEventParameters {
    [[nodiscard]] static ZELBulkFetchEventParameters fromJson(JsonReader&) { return {}; }
    [[nodiscard]] Json::Object toJson() const { return {}; }
};

} // namespace parvelo::reliability
