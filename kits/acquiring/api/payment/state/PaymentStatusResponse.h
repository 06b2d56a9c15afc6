#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/Decimal.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// The state of a payment as the payment sheet and the pay-app and SBP screens read it.
struct PaymentStatusResponse : ResponseOperation {
    QString orderId{};
    std::int64_t paymentId = 0;
    /// In roubles, where the wire has kopecks.
    Decimal amount{};
    PaymentStatus status = PaymentStatus::unknown;

    /// For a state that the kit reports by itself, such as a cancelled payment's.
    [[nodiscard]] static PaymentStatusResponse make(bool success, std::int64_t errorCode,
                                                    std::optional<QString> errorMessage, QString orderId,
                                                    std::int64_t paymentId, std::int64_t amountInKopecks,
                                                    PaymentStatus status);

    [[nodiscard]] static PaymentStatusResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentStatusResponse&) const = default;
};

} // namespace parvelo::acquiring
