#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"

namespace parvelo {

class IOrderBusinessService {
public:
    virtual ~IOrderBusinessService() = default;

    /// Whether the customer has any way to pay besides typing a new card.
    [[nodiscard]] virtual bool hasPaymentMethods(const OrderStatus& orderStatus) const = 0;
};

} // namespace parvelo
