/*
 * Reads the JSON body of a failed backend call, whose three fields are all optional, and turns a
 * detail code into an error that can stand below the call's own. The table at the end gives the
 * detail codes their wire names.
 */
#include "ParveloSDK/Services/Errors/BRKErrorBody.h"

namespace parvelo {

BRKErrorBody BRKErrorBody::fromJson(JsonReader& reader)
{
    return {
        .message = reader.optional<QString>("message"),
        .code = reader.optional<QString>("code"),
        .errorDetailCode = reader.optional<ErrorDetailCode>("errorDetailCode"),
    };
}

std::optional<Error> BRKErrorBody::detailError() const
{
    if (!errorDetailCode) {
        return std::nullopt;
    }
    // A case with the value 0 gets the code 1. Without a message, the wire name, such as
    // "WRONG_PERSON_DATA", serves as description and reason alike.
    return Error(ErrorInfo{
        .domain = "BRKErrorDetailCode",
        .code = static_cast<int>(*errorDetailCode) + 1,
        .localizedDescription = wireName(*errorDetailCode),
        .reason = message.value_or(wireName(*errorDetailCode)),
    });
}

WireNames<BRKErrorBody::ErrorDetailCode> wireNames(BRKErrorBody::ErrorDetailCode)
{
    using enum ParveloUnexpectedEvent;
    return {
        {lessThanRuble, "LESS_THAN_RUBLE"},
        {haveSumDifference, "HAVE_SUM_DIFFERENCE"},
        {haveItemsDifference, "HAVE_ITEMS_DIFFERENCE"},
        {wrongPersonData, "WRONG_PERSON_DATA"},
        {noPartnerForClient, "NO_PARTNER_FOR_CLIENT"},
    };
}

} // namespace parvelo
