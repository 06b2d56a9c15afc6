/*
 * Converts the error message from and to JSON and condenses it into the form used for events. All
 * members are optional in both directions, so an incomplete error can still be read, passed on and
 * shown.
 */
#include "tds/messages/Erro.h"

namespace parvelo::tds {

// Requests nothing as required, so a missing member alone is no reason to fail. Other problems are
// left in the reader, whose state the caller has to examine.
Erro Erro::fromJson(JsonReader& reader)
{
    return {
        .threeDSServerTransID = reader.optional<QString>("threeDSServerTransID"),
        .acsTransID = reader.optional<QString>("acsTransID"),
        .errorCode = reader.optional<QString>("errorCode"),
        .errorComponent = reader.optional<QString>("errorComponent"),
        .errorDescription = reader.optional<QString>("errorDescription"),
        .errorDetail = reader.optional<QString>("errorDetail"),
        .errorMessageType = reader.optional<QString>("errorMessageType"),
        .messageType = reader.optional<QString>("messageType"),
        .messageVersion = reader.optional<QString>("messageVersion"),
        .sdkTransID = reader.optional<QString>("sdkTransID"),
    };
}

Json::Object Erro::toJson() const
{
    Json::Object json;
    json.setIfPresent("threeDSServerTransID", threeDSServerTransID);
    json.setIfPresent("acsTransID", acsTransID);
    json.setIfPresent("errorCode", errorCode);
    json.setIfPresent("errorComponent", errorComponent);
    json.setIfPresent("errorDescription", errorDescription);
    json.setIfPresent("errorDetail", errorDetail);
    json.setIfPresent("errorMessageType", errorMessageType);
    json.setIfPresent("messageType", messageType);
    json.setIfPresent("messageVersion", messageVersion);
    json.setIfPresent("sdkTransID", sdkTransID);
    return json;
}

// Keeps four of the members and puts a fixed text in place of an absent one: without a code and a
// description, the result carries "-2" and "Unknown error".
ErrorMessage Erro::makeErrorMessage() const
{
    return {
        errorCode.value_or("-2"),
        errorDescription.value_or("Unknown error"),
        errorDetail.value_or("No details"),
        acsTransID.value_or(QString()),
    };
}

} // namespace parvelo::tds
