#pragma once

#include "ParveloSDK/Model/Order/BRKUserInfo.h"
#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"
#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"

#include <optional>

namespace parvelo {

class IScheduleViewModelFactory {
public:
    using Order = ParveloPaymentConfiguration::Order;

    virtual ~IScheduleViewModelFactory() = default;

    /// The partner's colour, in hexadecimal, for the view models made from now on.
    virtual void setCustomTintColor(const std::optional<QString>& color) = 0;

    /// For an order that the backend does not know yet, or that has not been read: four parts, two weeks apart.
    /// `isPaid` where a payment of this machine is known to have paid its first part.
    [[nodiscard]] virtual ScheduleDetailsViewModel makePreviewViewModel(const Order& order,
                                                                        const PartnerServerConfig& serverConfig,
                                                                        const std::optional<BRKUserInfo>& userInfo,
                                                                        bool isPaid = false) const = 0;

    /// With the parts that the backend has set.
    [[nodiscard]] virtual ScheduleDetailsViewModel
    makeOrderViewModel(const Order& order, const PartnerServerConfig& serverConfig, const OrderStatus& orderStatus,
                       const std::optional<BRKUserInfo>& userInfo) const = 0;
};

} // namespace parvelo
