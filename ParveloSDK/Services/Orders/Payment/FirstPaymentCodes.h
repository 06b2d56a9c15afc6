#pragma once

#include "ParveloSDK/Services/Backend/Messages/PaymentCodes.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <optional>

/// How a first payment is labelled. The acquirer and the backend are told the same, so that their records match.
namespace parvelo::FirstPaymentCodes {

inline constexpr char hookVersion[] = "3";
inline constexpr char paymentApp[] = "SDK";

/// Whether the source is a card that was saved earlier.
[[nodiscard]] bool isRecurrent(const acquiring::PaymentSourceData& source);

[[nodiscard]] PaymentOperationType operationType(const acquiring::PaymentSourceData& source);
[[nodiscard]] PaymentFailureOperationType failureOperationType(const acquiring::PaymentSourceData& source);
[[nodiscard]] std::optional<PaymentCardType> cardType(const acquiring::PaymentSourceData& source);

} // namespace parvelo::FirstPaymentCodes
