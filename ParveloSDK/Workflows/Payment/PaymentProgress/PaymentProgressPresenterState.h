#pragma once

#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"

#include <QString>
#include <optional>

namespace parvelo {

/// What the payment step has to remember between one attempt and the next.
struct PaymentProgressPresenterState {
    /// A failed payment, with all that is needed to report it to the backend once more.
    struct PaymentFailedFillFailed {
        AcquiringFacadeError acquiringError;
        std::optional<QString> paymentId;
        QString eacqErrorCode;
    };

    /// Kept through any number of retries, until the backend has answered a report of it; normally none.
    std::optional<PaymentFailedFillFailed> paymentFailedFillFailed;
};

} // namespace parvelo
