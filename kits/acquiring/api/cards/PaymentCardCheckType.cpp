/*
 * Pairs each check type with its wire text and turns a text back into a type.
 */
#include "kits/acquiring/api/cards/PaymentCardCheckType.h"

namespace parvelo::acquiring {

WireNames<PaymentCardCheckType> wireNames(PaymentCardCheckType)
{
    return {
        {PaymentCardCheckType::no, "NO"},
        {PaymentCardCheckType::check3DS, "3DS"},
        {PaymentCardCheckType::hold, "HOLD"},
        {PaymentCardCheckType::hold3DS, "3DSHOLD"},
    };
}

PaymentCardCheckType paymentCardCheckTypeFrom(const QString& rawValue)
{
    // An unlisted text gives the same value as "NO", so a caller cannot tell the two apart.
    return fromWireName<PaymentCardCheckType>(rawValue).value_or(PaymentCardCheckType::no);
}

} // namespace parvelo::acquiring
