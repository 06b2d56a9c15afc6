/*
 * Pairs the payment codes with their texts on the wire. The enum parameters have no name because
 * their type alone picks the overload. A case added to an enum needs its pair here too.
 */
#include "ParveloSDK/Services/Backend/Messages/PaymentCodes.h"

namespace parvelo {

WireNames<PaymentCardType> wireNames(PaymentCardType)
{
    return {{PaymentCardType::AP, "AP"}};
}

WireNames<PaymentOperationType> wireNames(PaymentOperationType)
{
    using enum PaymentOperationType;
    return {{firstPay, "first-pay"}, {recurrentFirstPay, "recurrent-first-pay"}};
}

WireNames<PaymentFailureOperationType> wireNames(PaymentFailureOperationType)
{
    using enum PaymentFailureOperationType;
    return {
        {failFirstPay, "fail-first-pay"},
        {failRecurrentFirstPay, "fail-recurrent-first-pay"},
        {failFirstAttach, "fail-first-attach"},
        {failRecurrentFirstAttach, "fail-recurrent-first-attach"},
    };
}

} // namespace parvelo
