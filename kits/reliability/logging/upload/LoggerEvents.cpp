/*
 * Converts the parameters of the logger's events to and from JSON, and wraps those of the two
 * sending events as telemetry under one tag. Each `fromJson` reads the same keys that its `toJson`
 * writes, so a key must be changed in both. The `wireNames` tables hold the texts of the enum
 * values.
 */
#include "kits/reliability/logging/upload/LoggerEvents.h"

namespace parvelo::reliability {

namespace {

using ErrorType = LoggerLogsSendingFailParameters::ErrortypeValues;
using FatalErrorType = LoggerSdkErrorsFatalErrorParameters::FatalerrortypeValues;

constexpr char eventTag[] = "logger";

} // namespace

LoggerLogsSendingSuccessParameters LoggerLogsSendingSuccessParameters::fromJson(JsonReader& reader)
{
    return {.batchSize = reader.required<std::int64_t>("batchSize")};
}

Json::Object LoggerLogsSendingSuccessParameters::toJson() const
{
    return {{"batchSize", batchSize}};
}

BasicEvent LoggerLogsSendingSuccessParameters::event() const
{
    // The payload comes from `toJson`, so a field added there reaches the event as well.
    return BasicEvent::telemetry("logger.logsSending.success", eventTag, toJson());
}

LoggerLogsSendingFailParameters LoggerLogsSendingFailParameters::fromJson(JsonReader& reader)
{
    return {
        .batchSize = reader.required<std::int64_t>("batchSize"),
        .errorType = reader.required<ErrorType>("errorType"),
    };
}

Json::Object LoggerLogsSendingFailParameters::toJson() const
{
    return {{"batchSize", batchSize}, {"errorType", errorType}};
}

BasicEvent LoggerLogsSendingFailParameters::event() const
{
    return BasicEvent::telemetry("logger.logsSending.fail", eventTag, toJson());
}

LoggerSdkErrorsFatalErrorParameters LoggerSdkErrorsFatalErrorParameters::fromJson(JsonReader& reader)
{
    return {.fatalErrorType = reader.required<FatalErrorType>("fatalErrorType")};
}

Json::Object LoggerSdkErrorsFatalErrorParameters::toJson() const
{
    return {{"fatalErrorType", fatalErrorType}};
}

// The argument only selects the overload; its value is not used. The texts cannot be derived from
// the enumerators: `valueTimeout` is "timeOut", with a capital O.
WireNames<ErrorType> wireNames(ErrorType)
{
    return {
        {ErrorType::valueToomanyrequests, "tooManyRequests"},
        {ErrorType::valueServererror, "serverError"},
        {ErrorType::valueTimeout, "timeOut"},
        {ErrorType::valueOther, "other"},
    };
}

// "other" also stands in the table above, but the two enums are separate types and their tables
// must be kept up separately.
WireNames<FatalErrorType> wireNames(FatalErrorType)
{
    return {
        {FatalErrorType::valueInitializationerror, "initializationError"},
        {FatalErrorType::valueNospaceleftondevice, "noSpaceLeftOnDevice"},
        {FatalErrorType::valueOther, "other"},
    };
}

} // namespace parvelo::reliability
