#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

PaymentInitResponse PaymentInitResponse::fromJson(JsonReader& reader)
{
    PaymentInitResponse response{readOperation(reader)};
    response.amount = reader.required<std::int64_t>(APIParameterKey::amount);
    response.orderId = reader.required<QString>(APIParameterKey::orderId);
    response.paymentId = reader.required<NumericId>(APIParameterKey::paymentId).value;
    response.status = readStatusLeniently(reader);
    return response;
}

Json::Object PaymentInitResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::omitted);
    json.set(APIParameterKey::amount, amount);
    json.set(APIParameterKey::orderId, orderId);
    json.set(APIParameterKey::paymentId, paymentId);
    json.set(APIParameterKey::status, status);
    return json;
}

} // namespace parvelo::acquiring
