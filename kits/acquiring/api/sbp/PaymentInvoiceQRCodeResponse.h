#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo::acquiring {

struct PaymentInvoiceQRCodeResponse : ResponseOperation {
    QString orderId{};
    std::int64_t paymentId = 0;
    /// The SVG text or the payment link, whichever was asked for.
    QString qrCodeData{};

    [[nodiscard]] static PaymentInvoiceQRCodeResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentInvoiceQRCodeResponse&) const = default;
};

} // namespace parvelo::acquiring
