/*
 * Reads and writes the operation part of an answer together with its status, ids and amount.
 * Reading is lenient about these four.
 */
#include "kits/acquiring/api/decoding/AcquiringResponse.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

AcquiringResponse AcquiringResponse::fromJson(JsonReader& reader)
{
    AcquiringResponse response{readOperation(reader)};
    response.status = reader.lenient<QString>(APIParameterKey::status);
    response.paymentId = reader.lenient<QString>(APIParameterKey::paymentId);
    response.orderId = reader.lenient<QString>(APIParameterKey::orderId);
    response.amount = reader.lenient<std::int64_t>(APIParameterKey::amount);
    return response;
}

Json::Object AcquiringResponse::toJson() const
{
    // Absent text in the operation part is written as null. The calls of `set` below, unlike
    // `setIfPresent`, are made for empty members too, so the four keys are not skipped.
    Json::Object json = writeOperation(*this, AbsentText::null);
    json.set(APIParameterKey::status, status);
    json.set(APIParameterKey::paymentId, paymentId);
    json.set(APIParameterKey::orderId, orderId);
    json.set(APIParameterKey::amount, amount);
    return json;
}

QVariantMap AcquiringResponse::jsonObject() const
{
    // Built from `toJson`, so the map follows any change made to the keys there.
    return Json(toJson()).toVariant().toMap();
}

} // namespace parvelo::acquiring
