/*
 * Forwards a state query to the payments service, turning the time limit into whole milliseconds
 * and bringing the answer back to the main queue.
 */
#include "kits/acquiring/payments/status/PaymentStatusService.h"

#include "platform/core/dispatch/OnMainQueue.h"

namespace parvelo::acquiring {

PaymentStatusService::PaymentStatusService(std::shared_ptr<IAcquiringPaymentsService> paymentsService)
    : m_paymentsService(std::move(paymentsService))
{
}

void PaymentStatusService::getPaymentState(const QString& paymentId, Seconds timeLimit,
                                           Completion<GetPaymentStatePayload> completion) const
{
    // Rounding up keeps a positive remainder below a millisecond from becoming zero: 0.2 ms
    // becomes 1 ms.
    const GetPaymentStateData data{paymentId, std::chrono::ceil<std::chrono::milliseconds>(clampedDelay(timeLimit))};
    m_paymentsService->getPaymentState(data, onMainQueue(std::move(completion)));
}

} // namespace parvelo::acquiring
