#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that the order has been cancelled.
class OrderCancelledCoordinator : public ModalCoordinator<NoResult> {
public:
    explicit OrderCancelledCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void close();

    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
