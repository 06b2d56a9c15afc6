#include "kits/acquiring/ui/polling/DefaultPaymentService.h"

#include "kits/acquiring/api/AcquiringSdk.h"

#include <utility>

namespace parvelo::acquiring {

DefaultPaymentService::DefaultPaymentService(std::shared_ptr<AcquiringSdk> coreSDK)
    : m_coreSDK(std::move(coreSDK))
{
}

void DefaultPaymentService::initPayment(const PaymentInitData& data, Completion<PaymentInitResponse> completion)
{
    m_coreSDK->initPaymentResponse(data, std::move(completion));
}

void DefaultPaymentService::getPaymentState(const QString& paymentId, Completion<PaymentStatusResponse> completion)
{
    m_coreSDK->getPaymentStateResponse({paymentId}, std::move(completion));
}

} // namespace parvelo::acquiring
