#pragma once

#include "kits/acquiring/api/payment/IAcquiringPaymentsService.h"
#include "platform/core/time/Seconds.h"

#include <memory>

namespace parvelo::acquiring {

/// Asks the acquirer for a payment's state and answers on the main queue.
class PaymentStatusService {
public:
    explicit PaymentStatusService(std::shared_ptr<IAcquiringPaymentsService> paymentsService);

    /// The call takes `timeLimit` at most.
    void getPaymentState(const QString& paymentId, Seconds timeLimit,
                         Completion<GetPaymentStatePayload> completion) const;

private:
    std::shared_ptr<IAcquiringPaymentsService> m_paymentsService;
};

} // namespace parvelo::acquiring
