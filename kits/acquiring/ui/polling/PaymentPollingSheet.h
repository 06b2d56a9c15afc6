#pragma once

#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"
#include "kits/acquiring/ui/polling/PaymentPollingContent.h"

#include <memory>

namespace parvelo::acquiring {

/// Shows the content in a polling screen in a bottom sheet. Completes once, as `PaymentPollingViewController` does,
/// after the sheet has gone.
void presentPaymentPollingSheet(ui::ViewController& presenter, std::shared_ptr<PaymentPollingContent> content,
                                std::shared_ptr<KorvoUIPaymentService> paymentService,
                                const AcquiringViewConfiguration& configuration,
                                Completion<PaymentStatusResponse> completion);

} // namespace parvelo::acquiring
