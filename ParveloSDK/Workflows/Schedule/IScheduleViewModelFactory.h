#pragma once

#include "ParveloSDK/Model/Order/BRKUserInfo.h"
#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"
#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"

#include <optional>

namespace parvelo {

/// What this machine's record of the order tells of its first part, before anyone has asked the acquirer or the
/// backend.
enum class RecordedFirstPart {
    /// Nothing that the record alone tells stands in the way of a payment.
    none,
    /// A payment of it that the bank may still confirm: its challenge, or its paying request, may still reach the
    /// acquirer.
    withTheBank,
    /// A payment of this machine took the money.
    paid,
};

class IScheduleViewModelFactory {
public:
    using Order = ParveloPaymentConfiguration::Order;

    virtual ~IScheduleViewModelFactory() = default;

    /// The partner's colour, in hexadecimal, for the view models made from now on.
    virtual void setCustomTintColor(const std::optional<QString>& color) = 0;

    /// For an order that the backend does not know yet, or that has not been read: four parts, two weeks apart, as
    /// the record tells of the first.
    [[nodiscard]] virtual ScheduleDetailsViewModel
    makePreviewViewModel(const Order& order, const PartnerServerConfig& serverConfig,
                         const std::optional<BRKUserInfo>& userInfo,
                         RecordedFirstPart recorded = RecordedFirstPart::none) const = 0;

    /// With the parts that the backend has set. Whether the order is paid is the backend's to tell; the record adds
    /// only a payment that is with the bank.
    [[nodiscard]] virtual ScheduleDetailsViewModel
    makeOrderViewModel(const Order& order, const PartnerServerConfig& serverConfig, const OrderStatus& orderStatus,
                       const std::optional<BRKUserInfo>& userInfo,
                       RecordedFirstPart recorded = RecordedFirstPart::none) const = 0;
};

} // namespace parvelo
