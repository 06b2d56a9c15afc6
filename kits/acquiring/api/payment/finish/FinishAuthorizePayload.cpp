#include "kits/acquiring/api/payment/finish/FinishAuthorizePayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/json/JsonError.h"

#include <cstdint>
#include <variant>

namespace parvelo::acquiring {

namespace {

bool isBrowserConfirmation(const PaymentFinishResponseStatus& status)
{
    return std::holds_alternative<finish_status::NeedConfirmation3DS>(status)
           || std::holds_alternative<finish_status::NeedConfirmation3DSACS>(status);
}

/// The money has been taken by now, so no form of this member may fail the answer.
std::optional<QString> readRebillId(const JsonReader& reader)
{
    if (const auto number = reader.lenient<std::int64_t>(APIParameterKey::rebillId)) {
        return QString::number(*number);
    }
    return reader.lenient<QString>(APIParameterKey::rebillId);
}

} // namespace

FinishAuthorizePayload FinishAuthorizePayload::fromJson(JsonReader& reader)
{
    const auto state = reader.value<GetPaymentStatePayload>();
    const auto next = readFinishStatus(reader, state.status);
    if (state.status == PaymentStatus::checking3ds && !isBrowserConfirmation(next)) {
        reader.fail("FinishAuthorize must has Confirmation3DSData or Confirmation3DSDataACS if status is 3DS_CHECKING",
                    JsonError::Kind::typeMismatch);
    }
    return {.status = state.status, .paymentState = state, .responseStatus = next, .rebillId = readRebillId(reader)};
}

} // namespace parvelo::acquiring
