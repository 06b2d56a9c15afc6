/*
 * Translates between the acquirer's status texts and `PaymentStatus` through one table. Both
 * readers end in `paymentStatusFrom`, so they treat missing and unfamiliar texts alike and differ
 * only over a member that is not text.
 */
#include "kits/acquiring/api/payment/PaymentStatus.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

WireNames<PaymentStatus> wireNames(PaymentStatus)
{
    // Each text must stand here once, since it is looked up to find the status. "FORMSHOWED" and
    // "FORM_SHOWED" therefore have an enumerator each.
    return {
        {PaymentStatus::new_, "NEW"},
        {PaymentStatus::cancelled, "CANCELLED"},
        {PaymentStatus::preauthorizing, "PREAUTHORIZING"},
        {PaymentStatus::formshowed, "FORMSHOWED"},
        {PaymentStatus::authorizing, "AUTHORIZING"},
        {PaymentStatus::authorized, "AUTHORIZED"},
        {PaymentStatus::checking3ds, "3DS_CHECKING"},
        {PaymentStatus::checked3ds, "3DS_CHECKED"},
        {PaymentStatus::reversing, "REVERSING"},
        {PaymentStatus::reversed, "REVERSED"},
        {PaymentStatus::confirming, "CONFIRMING"},
        {PaymentStatus::confirmed, "CONFIRMED"},
        {PaymentStatus::refunding, "REFUNDING"},
        {PaymentStatus::refunded, "REFUNDED"},
        {PaymentStatus::refundedPartial, "PARTIAL_REFUNDED"},
        {PaymentStatus::rejected, "REJECTED"},
        {PaymentStatus::completed, "COMPLETED"},
        {PaymentStatus::hold, "HOLD"},
        {PaymentStatus::hold3ds, "3DSHOLD"},
        {PaymentStatus::loop, "LOOP_CHECKING"},
        {PaymentStatus::unknown, "UNKNOWN"},
        {PaymentStatus::formShowed, "FORM_SHOWED"},
        {PaymentStatus::deadlineExpired, "DEADLINE_EXPIRED"},
    };
}

PaymentStatus paymentStatusFrom(const QString& rawValue)
{
    // A caller cannot tell the acquirer's own "UNKNOWN" from a text that the table lacks: both
    // give `unknown`.
    return fromWireName<PaymentStatus>(rawValue).value_or(PaymentStatus::unknown);
}

PaymentStatus readStatus(JsonReader& reader)
{
    return paymentStatusFrom(reader.optional<QString>(APIParameterKey::status).value_or(QString()));
}

PaymentStatus readStatusLeniently(const JsonReader& reader)
{
    // A status sent as the number 5 ends as `unknown` here, whereas `readStatus` fails the answer
    // over it.
    return paymentStatusFrom(reader.lenient<QString>(APIParameterKey::status).value_or(QString()));
}

} // namespace parvelo::acquiring
