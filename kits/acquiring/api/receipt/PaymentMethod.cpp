#include "kits/acquiring/api/receipt/PaymentMethod.h"

namespace parvelo::acquiring {

WireNames<PaymentMethod> wireNames(PaymentMethod)
{
    return {
        {PaymentMethod::fullPrepayment, "full_prepayment"},
        {PaymentMethod::prepayment, "prepayment"},
        {PaymentMethod::advance, "advance"},
        {PaymentMethod::fullPayment, "full_payment"},
        {PaymentMethod::partialPayment, "partial_payment"},
        {PaymentMethod::credit, "credit"},
        {PaymentMethod::creditPayment, "credit_payment"},
    };
}

PaymentMethod paymentMethodFrom(const QString& rawValue)
{
    return fromWireName<PaymentMethod>(rawValue).value_or(PaymentMethod::fullPrepayment);
}

} // namespace parvelo::acquiring
