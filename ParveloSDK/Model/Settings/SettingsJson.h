/*
 * Declares explicit specialisations of JsonDecoder, each with a static decode that takes a
 * JsonReader and returns one settings struct by value. Include this header wherever one of these
 * structs is decoded: a specialisation has to be declared before the first use that would
 * instantiate the primary template, or the program is ill-formed and the compiler need not say so.
 */
#pragma once

#include "ParveloSDK/Model/ParveloSettings.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo {

// How the settings file is read. Kept out of the public headers, which show no JSON.

template <>
struct JsonDecoder<ServiceSettings> {
    static ServiceSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<ConfigurationSettings> {
    static ConfigurationSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<PinningSettings> {
    static PinningSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<AnalyticsSettings> {
    static AnalyticsSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<AntiFraudSettings> {
    static AntiFraudSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<AcquiringSettings> {
    static AcquiringSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<ThreeDSecureSettings> {
    static ThreeDSecureSettings decode(JsonReader& reader);
};

template <>
struct JsonDecoder<ParveloSettings> {
    static ParveloSettings decode(JsonReader& reader);
};

} // namespace parvelo
