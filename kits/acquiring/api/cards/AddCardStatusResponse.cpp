/*
 * Converts the closing answer of a card's confirmation from and to JSON, adding cardId to the
 * fields shared by all operations.
 */
#include "kits/acquiring/api/cards/AddCardStatusResponse.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

AddCardStatusResponse AddCardStatusResponse::fromJson(JsonReader& reader)
{
    // Fills only the base part; both optional fields start as nullopt.
    AddCardStatusResponse response{readOperation(reader)};
    response.cardId = reader.lenient<QString>(APIParameterKey::cardId);
    return response;
}

Json::Object AddCardStatusResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::null);
    json.set(APIParameterKey::cardId, cardId);
    return json;
}

} // namespace parvelo::acquiring
