#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

/// The state of a payment at the acquirer. `formshowed` and `formShowed` are two spellings that both occur.
enum class PaymentStatus {
    new_,
    cancelled,
    preauthorizing,
    formshowed,
    authorizing,
    authorized,
    checking3ds,
    checked3ds,
    reversing,
    reversed,
    confirming,
    confirmed,
    refunding,
    refunded,
    refundedPartial,
    rejected,
    completed,
    hold,
    hold3ds,
    loop,
    unknown,
    formShowed,
    deadlineExpired,
};

[[nodiscard]] WireNames<PaymentStatus> wireNames(PaymentStatus);
/// Any other text gives `unknown`.
[[nodiscard]] PaymentStatus paymentStatusFrom(const QString& rawValue);

/// An answer's "Status": `unknown` when absent, a failure when it is not text.
[[nodiscard]] PaymentStatus readStatus(JsonReader& reader);
/// The same, but `unknown` also when it is not text.
[[nodiscard]] PaymentStatus readStatusLeniently(const JsonReader& reader);

} // namespace parvelo::acquiring
