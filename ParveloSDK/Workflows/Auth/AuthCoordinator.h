#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinatorResult.h"

#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Leads the customer from the phone number through the SMS code and, if the backend asks, the personal data.
class AuthCoordinator final : public ModalCoordinator<AuthCoordinatorResult> {
public:
    AuthCoordinator(std::optional<OrderStatus> existingOrderStatus, BRMAAuth launchedFromUserWantingToLogout,
                    std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

    std::optional<OrderStatus> m_existingOrderStatus;
    BRMAAuth m_launchedFromUserWantingToLogout;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
