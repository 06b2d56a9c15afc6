/*
 * Defines what the pinning telemetry events carry, each type with its own conversion to and from
 * JSON. Only the failed update has content, its error type.
 */
#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo::pinning {

struct PinCheckParameters {
    // Does not look at the reader, so whatever the input holds, the result is the same.
    [[nodiscard]] static PinCheckParameters fromJson(JsonReader&) { return {}; }
    [[nodiscard]] Json::Object toJson() const { return {}; }
};

struct PinUpdateSuccessParameters {
    [[nodiscard]] static PinUpdateSuccessParameters fromJson(JsonReader&) { return {}; }
    [[nodiscard]] Json::Object toJson() const { return {}; }
};

struct PinUpdateFailParameters {
    enum class ErrorType { hostUnavailableError, wrongCertificateError, otherError };

    ErrorType errorType = ErrorType::otherError;

    [[nodiscard]] static PinUpdateFailParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

// The argument's value is not used; its type selects the overload.
[[nodiscard]] WireNames<PinUpdateFailParameters::ErrorType> wireNames(PinUpdateFailParameters::ErrorType);

} // namespace parvelo::pinning
