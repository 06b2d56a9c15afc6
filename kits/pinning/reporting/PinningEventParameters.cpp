/*
 * Converts the parameters of a failed update to and from JSON. The error type is the only member,
 * and reading requires it.
 */
#include "kits/pinning/reporting/PinningEventParameters.h"

namespace parvelo::pinning {

PinUpdateFailParameters PinUpdateFailParameters::fromJson(JsonReader& reader)
{
    return {.errorType = reader.required<ErrorType>("errorType")};
}

Json::Object PinUpdateFailParameters::toJson() const
{
    return {{"errorType", errorType}};
}

WireNames<PinUpdateFailParameters::ErrorType> wireNames(PinUpdateFailParameters::ErrorType)
{
    using enum PinUpdateFailParameters::ErrorType;
    // These texts are the wire form, so changing one changes what is sent and what can be read
    // back.
    return {
        {hostUnavailableError, "hostUnavailableError"},
        {wrongCertificateError, "wrongCertificateError"},
        {otherError, "otherError"},
    };
}

} // namespace parvelo::pinning
