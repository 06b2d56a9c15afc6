/*
 * Converts a kept card from and to JSON and formats its expiry date. The masked number, the id and
 * the status are required when reading, while the rebill id and the date may be absent. Writing
 * leaves those two out when they are empty, so both directions agree on what is optional.
 */
#include "kits/acquiring/api/cards/PaymentCard.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

namespace {

/// The card list spells it so, where encrypted card data has "PAN".
constexpr char maskedNumberKey[] = "Pan";

} // namespace

std::optional<QString> PaymentCard::expDateFormatted() const
{
    if (!expDate) {
        return std::nullopt;
    }
    // "1227" gives "12" from the left and "27" from the right, hence "12/27".
    return expDate->left(2) + u'/' + expDate->right(2);
}

PaymentCard PaymentCard::fromJson(JsonReader& reader)
{
    // Read ahead of the braces because the number has to be unwrapped from `NumericId`; with
    // nothing read, `parentPaymentId` stays empty.
    const auto rebillId = reader.lenient<NumericId>(APIParameterKey::rebillId);
    return {
        .pan = reader.required<QString>(maskedNumberKey),
        .cardId = reader.required<QString>(APIParameterKey::cardId),
        .status = paymentCardStatusFrom(reader.required<QString>(APIParameterKey::status)),
        .parentPaymentId = rebillId ? std::optional(rebillId->value) : std::nullopt,
        .expDate = reader.lenient<QString>(APIParameterKey::expDate),
    };
}

Json::Object PaymentCard::toJson() const
{
    Json::Object json{{maskedNumberKey, pan}, {APIParameterKey::cardId, cardId}, {APIParameterKey::status, status}};
    json.setIfPresent(APIParameterKey::rebillId, parentPaymentId);
    json.setIfPresent(APIParameterKey::expDate, expDate);
    return json;
}

} // namespace parvelo::acquiring
