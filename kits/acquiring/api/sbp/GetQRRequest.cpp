/*
 * Describes the call that asks for a payment's QR code, as an image or as a link. It is a POST, so
 * the terminal key and token strategies apply.
 */
#include "kits/acquiring/api/sbp/GetQRRequest.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

WireNames<GetQRDataType> wireNames(GetQRDataType)
{
    return {
        {GetQRDataType::imageSVG, "IMAGE"},
        {GetQRDataType::url, "PAYLOAD"},
    };
}

// "IMAGE" gives imageSVG, while a text without a row, such as "SVG", gives url.
GetQRDataType qrDataTypeFrom(const QString& rawValue)
{
    return fromWireName<GetQRDataType>(rawValue).value_or(GetQRDataType::url);
}

GetQRRequest::GetQRRequest(const GetQRData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/GetQr",
                       {{APIParameterKey::paymentId, data.paymentId}, {APIParameterKey::dataType, data.dataType}})
{
}

} // namespace parvelo::acquiring
