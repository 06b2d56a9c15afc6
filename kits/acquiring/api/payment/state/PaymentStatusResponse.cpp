#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <utility>

namespace parvelo::acquiring {

PaymentStatusResponse PaymentStatusResponse::make(bool success, std::int64_t errorCode,
                                                  std::optional<QString> errorMessage, QString orderId,
                                                  std::int64_t paymentId, std::int64_t amountInKopecks,
                                                  PaymentStatus status)
{
    const ResponseOperation operation{
        .success = success, .errorCode = errorCode, .errorMessage = std::move(errorMessage)};
    return {operation, std::move(orderId), paymentId, Decimal::fromKopecks(amountInKopecks), status};
}

PaymentStatusResponse PaymentStatusResponse::fromJson(JsonReader& reader)
{
    PaymentStatusResponse response{readOperation(reader)};
    response.orderId = reader.required<QString>(APIParameterKey::orderId);
    response.paymentId = reader.required<NumericId>(APIParameterKey::paymentId).value;
    response.amount = Decimal::fromKopecks(reader.required<std::int64_t>(APIParameterKey::amount));
    response.status = readStatusLeniently(reader);
    return response;
}

Json::Object PaymentStatusResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::omitted);
    json.set(APIParameterKey::orderId, orderId);
    json.set(APIParameterKey::paymentId, paymentId);
    json.set(APIParameterKey::amount, amount.toKopecks());
    json.set(APIParameterKey::status, status);
    return json;
}

} // namespace parvelo::acquiring
