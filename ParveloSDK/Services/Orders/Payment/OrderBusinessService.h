#pragma once

#include "ParveloSDK/Services/Orders/Payment/IOrderBusinessService.h"
#include "ParveloSDK/Services/Wallet/IApplePayService.h"

#include <memory>

namespace parvelo {

class OrderBusinessService final : public IOrderBusinessService {
public:
    explicit OrderBusinessService(std::shared_ptr<IApplePayService> applePayService);

    [[nodiscard]] bool hasPaymentMethods(const OrderStatus& orderStatus) const override;

private:
    std::shared_ptr<IApplePayService> m_applePayService;
};

} // namespace parvelo
