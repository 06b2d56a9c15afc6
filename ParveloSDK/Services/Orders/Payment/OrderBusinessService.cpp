#include "ParveloSDK/Services/Orders/Payment/OrderBusinessService.h"

#include <utility>

namespace parvelo {

OrderBusinessService::OrderBusinessService(std::shared_ptr<IApplePayService> applePayService)
    : m_applePayService(std::move(applePayService))
{
}

bool OrderBusinessService::hasPaymentMethods(const OrderStatus& orderStatus) const
{
    return !orderStatus.cards.empty() || m_applePayService->canMakePayments();
}

} // namespace parvelo
