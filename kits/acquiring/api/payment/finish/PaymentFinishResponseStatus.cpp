#include "kits/acquiring/api/payment/finish/PaymentFinishResponseStatus.h"

namespace parvelo::acquiring {

namespace {

PaymentFinishResponseStatus readConfirmation(const JsonReader& reader)
{
    if (const auto data = reader.attempt<Confirmation3DSData>()) {
        return finish_status::NeedConfirmation3DS{*data};
    }
    if (const auto data = reader.attempt<Confirmation3DSDataACS>()) {
        return finish_status::NeedConfirmation3DSACS{*data};
    }
    if (const auto data = reader.attempt<Confirmation3DS2AppBasedData>()) {
        return finish_status::NeedConfirmation3DS2AppBased{*data};
    }
    return finish_status::Unknown{};
}

} // namespace

PaymentFinishResponseStatus readFinishStatus(const JsonReader& reader, PaymentStatus status)
{
    if (status == PaymentStatus::checking3ds) {
        return readConfirmation(reader);
    }
    if (const auto response = reader.attempt<PaymentStatusResponse>()) {
        return finish_status::Done{*response};
    }
    return finish_status::Unknown{};
}

} // namespace parvelo::acquiring
