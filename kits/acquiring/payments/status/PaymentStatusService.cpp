#include "kits/acquiring/payments/status/PaymentStatusService.h"

#include "platform/core/dispatch/OnMainQueue.h"

namespace parvelo::acquiring {

PaymentStatusService::PaymentStatusService(std::shared_ptr<IAcquiringPaymentsService> paymentsService)
    : m_paymentsService(std::move(paymentsService))
{
}

void PaymentStatusService::getPaymentState(const QString& paymentId,
                                           Completion<GetPaymentStatePayload> completion) const
{
    m_paymentsService->getPaymentState({paymentId}, onMainQueue(std::move(completion)));
}

} // namespace parvelo::acquiring
