#pragma once

#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"

#include <optional>

namespace parvelo::acquiring {

/// Opens a new payment or looks up an existing one, as the stage says. It may complete on any thread.
void startPaymentStage(KorvoUIPaymentService& paymentService, const AcquiringPaymentStageConfiguration& stage,
                       Completion<PaymentStatusResponse> completion);

/// What is reported for a payment that the customer has left, whether or not it had been opened.
[[nodiscard]] PaymentStatusResponse makeCancelledResponse(const std::optional<PaymentStatusResponse>& payment);

} // namespace parvelo::acquiring
