#pragma once

#include "kits/acquiring/api/payment/finish/PaymentFinishResponseStatus.h"

#include <QString>

#include <variant>

namespace parvelo::acquiring {

namespace attach_status {

using finish_status::NeedConfirmation3DS;
using finish_status::NeedConfirmation3DSACS;

/// The customer must enter the amount that was held on the card.
struct NeedConfirmationRandomAmount {
    QString requestKey;

    bool operator==(const NeedConfirmationRandomAmount&) const = default;
};

struct Done {
    bool operator==(const Done&) const = default;
};

} // namespace attach_status

/// What an answer of AttachCard asks for next.
using AttachCardStatus = std::variant<attach_status::NeedConfirmation3DS, attach_status::NeedConfirmation3DSACS,
                                      attach_status::NeedConfirmationRandomAmount, attach_status::Done>;

} // namespace parvelo::acquiring
