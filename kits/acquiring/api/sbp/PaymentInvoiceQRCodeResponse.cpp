/*
 * Reads and writes the answer that carries a payment's QR code. The members shared with other
 * operations go through readOperation and writeOperation, then the three of its own follow, all
 * required on reading.
 */
#include "kits/acquiring/api/sbp/PaymentInvoiceQRCodeResponse.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

PaymentInvoiceQRCodeResponse PaymentInvoiceQRCodeResponse::fromJson(JsonReader& reader)
{
    PaymentInvoiceQRCodeResponse response{readOperation(reader)};
    response.orderId = reader.required<QString>(APIParameterKey::orderId);
    response.paymentId = reader.required<NumericId>(APIParameterKey::paymentId).value;
    // The key is "Data"; APIParameterKey::data would look for "DATA" instead.
    response.qrCodeData = reader.required<QString>(APIParameterKey::qrCodeData);
    return response;
}

Json::Object PaymentInvoiceQRCodeResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::null);
    json.set(APIParameterKey::orderId, orderId);
    json.set(APIParameterKey::paymentId, paymentId);
    json.set(APIParameterKey::qrCodeData, qrCodeData);
    return json;
}

} // namespace parvelo::acquiring
