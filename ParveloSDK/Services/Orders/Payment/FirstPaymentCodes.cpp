#include "ParveloSDK/Services/Orders/Payment/FirstPaymentCodes.h"

#include <variant>

namespace parvelo::FirstPaymentCodes {

namespace payment_source = acquiring::payment_source;

bool isRecurrent(const acquiring::PaymentSourceData& source)
{
    return std::holds_alternative<payment_source::SavedCard>(source)
           || std::holds_alternative<payment_source::ParentPayment>(source);
}

PaymentOperationType operationType(const acquiring::PaymentSourceData& source)
{
    using enum PaymentOperationType;
    return isRecurrent(source) ? recurrentFirstPay : firstPay;
}

PaymentFailureOperationType failureOperationType(const acquiring::PaymentSourceData& source)
{
    using enum PaymentFailureOperationType;
    return isRecurrent(source) ? failRecurrentFirstPay : failFirstPay;
}

std::optional<PaymentCardType> cardType(const acquiring::PaymentSourceData& source)
{
    return std::holds_alternative<payment_source::ApplePay>(source) ? std::optional(PaymentCardType::AP) : std::nullopt;
}

} // namespace parvelo::FirstPaymentCodes
