#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"

#include <optional>

namespace parvelo {

/// The schedule's request to sign the customer in.
struct ScheduleAuthRequestedEvent {
    /// The order to go on with, should the same customer sign in again.
    std::optional<OrderStatus> orderStatus;
    BRMAAuth launchedFromUserWantingToLogout = BRMAAuth::no;
};

} // namespace parvelo
