/*
 * Decodes the AttachCard answer and picks the confirmation step that its status calls for.
 * Refusals still decode as payloads; AcquiringSdk::attachCard then uses failure() to turn them
 * into errors.
 */
#include "kits/acquiring/api/cards/AttachCardPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "kits/acquiring/api/threeds/Confirmation3DSData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSDataACS.h"

namespace parvelo::acquiring {

namespace {

AttachCardStatus readConfirmation(JsonReader& reader)
{
    // The order matters: an answer that fits both forms becomes NeedConfirmation3DS.
    if (const auto data = reader.attempt<Confirmation3DSData>()) {
        return attach_status::NeedConfirmation3DS{*data};
    }
    if (const auto data = reader.attempt<Confirmation3DSDataACS>()) {
        return attach_status::NeedConfirmation3DSACS{*data};
    }
    reader.fail(
        "AttachCard must has Confirmation3DSData or Confirmation3DSDataACS if status is 3DS_CHECKING or 3DSHOLD");
    // Only completes the function; the outcome is the failure given to the reader.
    return {};
}

} // namespace

std::optional<KorvoError> AttachCardPayload::failure() const
{
    switch (status) {
    case PaymentStatus::rejected:
    case PaymentStatus::cancelled: return KorvoError{KorvoError::Code::rejected};
    case PaymentStatus::deadlineExpired: return KorvoError{KorvoError::Code::timeout};
    // Statuses that await confirmation also land here, as they are not failures.
    default: return std::nullopt;
    }
}

AttachCardPayload AttachCardPayload::fromJson(JsonReader& reader)
{
    AttachCardPayload payload{
        .status = readStatus(reader),
        .requestKey = reader.required<QString>(APIParameterKey::requestKey),
        .cardId = reader.optional<QString>(APIParameterKey::cardId),
    };
    // Other statuses, rejected ones included, keep the default attachCardStatus and need no
    // confirmation data.
    if (payload.status == PaymentStatus::checking3ds || payload.status == PaymentStatus::hold3ds) {
        payload.attachCardStatus = readConfirmation(reader);
    } else if (payload.status == PaymentStatus::loop) {
        payload.attachCardStatus = attach_status::NeedConfirmationRandomAmount{payload.requestKey};
    }
    return payload;
}

} // namespace parvelo::acquiring
