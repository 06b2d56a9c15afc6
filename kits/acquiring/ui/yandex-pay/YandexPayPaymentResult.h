/*
 * Describes how a Yandex Pay payment ended, as one of three alternatives: success carries the
 * payment's details, failure an error, and cancellation nothing.
 */
#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace parvelo::acquiring {

namespace yandex_pay_result {

struct PaymentInfo {
    QString paymentId;
    QString orderId;
    /// In kopecks.
    std::int64_t amount = 0;

    bool operator==(const PaymentInfo&) const = default;
};

struct Succeeded {
    PaymentInfo paymentInfo;
};

struct Failed {
    Error error;
};

// Holds no data; being the variant's active alternative is the whole message.
struct Cancelled {};

} // namespace yandex_pay_result

using YandexPayPaymentResult =
    std::variant<yandex_pay_result::Succeeded, yandex_pay_result::Failed, yandex_pay_result::Cancelled>;

} // namespace parvelo::acquiring
