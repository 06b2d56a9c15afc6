/*
 * Pairs each card status with its wire text and turns a text back into a status.
 */
#include "kits/acquiring/api/cards/PaymentCardStatus.h"

namespace parvelo::acquiring {

WireNames<PaymentCardStatus> wireNames(PaymentCardStatus)
{
    return {
        {PaymentCardStatus::active, "A"},
        {PaymentCardStatus::inactive, "I"},
        {PaymentCardStatus::deleted, "D"},
        {PaymentCardStatus::unknown, "UNKNOWN"},
    };
}

PaymentCardStatus paymentCardStatusFrom(const QString& rawValue)
{
    // An unfamiliar status does not fail the card that carries it: "X" reads just as "UNKNOWN"
    // does.
    return fromWireName<PaymentCardStatus>(rawValue).value_or(PaymentCardStatus::unknown);
}

} // namespace parvelo::acquiring
