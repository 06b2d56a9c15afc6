#include "kits/acquiring/api/payment/finish/PaymentFinishResponse.h"

#include <variant>

namespace parvelo::acquiring {

PaymentFinishResponse PaymentFinishResponse::fromJson(JsonReader& reader)
{
    PaymentFinishResponse response{readOperation(reader)};
    response.paymentStatus = readStatusLeniently(reader);
    response.responseStatus = readFinishStatus(reader, response.paymentStatus);
    return response;
}

Json::Object PaymentFinishResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::omitted);
    if (const auto* confirmation = std::get_if<finish_status::NeedConfirmation3DS>(&responseStatus)) {
        json.setAll(confirmation->data.toJson());
    } else if (const auto* done = std::get_if<finish_status::Done>(&responseStatus)) {
        json.setAll(done->response.toJson());
    }
    return json;
}

} // namespace parvelo::acquiring
