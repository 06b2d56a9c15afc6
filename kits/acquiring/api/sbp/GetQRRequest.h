#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "platform/core/WireName.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

enum class GetQRDataType {
    /// The code as an SVG image.
    imageSVG,
    /// The link that the code holds.
    url,
};

[[nodiscard]] WireNames<GetQRDataType> wireNames(GetQRDataType);
/// Any other text gives `url`.
[[nodiscard]] GetQRDataType qrDataTypeFrom(const QString& rawValue);

struct GetQRData {
    QString paymentId;
    GetQRDataType dataType = GetQRDataType::url;
};

struct GetQRRequest : AcquiringRequest {
    GetQRRequest(const GetQRData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
