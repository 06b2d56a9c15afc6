/*
 * Reads the answer of FinishAuthorize: the payment's state, the next step that it calls for, and a
 * rebill id if there is one. A missing confirmation fails the answer, while an odd rebill id does
 * not.
 */
#include "kits/acquiring/api/payment/finish/FinishAuthorizePayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/json/JsonError.h"
#include "platform/core/text/Digits.h"

#include <cstdint>
#include <variant>

namespace parvelo::acquiring {

namespace {

bool isBrowserConfirmation(const PaymentFinishResponseStatus& status)
{
    return std::holds_alternative<finish_status::NeedConfirmation3DS>(status)
           || std::holds_alternative<finish_status::NeedConfirmation3DSACS>(status);
}

/// The money has been taken by now, so no form of this member may fail the answer. A number is taken digit for
/// digit, however long it is.
std::optional<QString> readRebillId(const JsonReader& reader)
{
    const Json& member = reader.json()[APIParameterKey::rebillId];
    if (const auto number = member.numberText()) {
        // The sign is set aside for the check alone: "-12" is tested as "12" and returned whole.
        if (isAllDigits(number->startsWith(u'-') ? number->sliced(1) : *number)) {
            return number;
        }
        // Numbers with a fraction or an exponent, such as 1.5, come here and are dropped unless
        // they can be had as an integer.
        const auto integer = member.asInt64();
        return integer ? std::optional(QString::number(*integer)) : std::nullopt;
    }
    return member.asString();
}

} // namespace

FinishAuthorizePayload FinishAuthorizePayload::fromJson(JsonReader& reader)
{
    // The state comes first, because its status decides how the next step is read.
    const auto state = reader.value<GetPaymentStatePayload>();
    const auto next = readFinishStatus(reader, state.status);
    if (state.status == PaymentStatus::checking3ds && !isBrowserConfirmation(next)) {
        reader.fail("FinishAuthorize must has Confirmation3DSData or Confirmation3DSDataACS if status is 3DS_CHECKING",
                    JsonError::Kind::typeMismatch);
    }
    return {.status = state.status, .paymentState = state, .responseStatus = next, .rebillId = readRebillId(reader)};
}

} // namespace parvelo::acquiring
