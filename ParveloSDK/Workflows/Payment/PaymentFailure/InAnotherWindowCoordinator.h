#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that another purchase of this application, in another of its windows, pays the order or looks at
/// its earlier payment, so this one sends nothing: its result is told there, and the order may be started here again
/// once that has ended. It offers only the way back to the shop. Whoever started the purchase hears `pending`: the
/// other purchase may take the money.
class InAnotherWindowCoordinator : public ModalCoordinator<NoResult> {
public:
    explicit InAnotherWindowCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
