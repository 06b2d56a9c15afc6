#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/api/threeds/Confirmation3DS2AppBasedData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSDataACS.h"
#include "platform/core/json/JsonReader.h"

#include <variant>

namespace parvelo::acquiring {

namespace finish_status {

/// 3-D Secure version 1.
struct NeedConfirmation3DS {
    Confirmation3DSData data;

    bool operator==(const NeedConfirmation3DS&) const = default;
};

/// 3-D Secure version 2, in the browser.
struct NeedConfirmation3DSACS {
    Confirmation3DSDataACS data;

    bool operator==(const NeedConfirmation3DSACS&) const = default;
};

/// 3-D Secure version 2, on native screens.
struct NeedConfirmation3DS2AppBased {
    Confirmation3DS2AppBasedData data;

    bool operator==(const NeedConfirmation3DS2AppBased&) const = default;
};

/// No confirmation is needed, which does not yet mean that the payment went through.
struct Done {
    PaymentStatusResponse response;

    bool operator==(const Done&) const = default;
};

struct Unknown {
    bool operator==(const Unknown&) const = default;
};

} // namespace finish_status

/// What an answer of FinishAuthorize asks for next.
using PaymentFinishResponseStatus =
    std::variant<finish_status::NeedConfirmation3DS, finish_status::NeedConfirmation3DSACS,
                 finish_status::NeedConfirmation3DS2AppBased, finish_status::Done, finish_status::Unknown>;

/// The first case that fits an answer of that status; never fails.
[[nodiscard]] PaymentFinishResponseStatus readFinishStatus(const JsonReader& reader, PaymentStatus status);

} // namespace parvelo::acquiring
