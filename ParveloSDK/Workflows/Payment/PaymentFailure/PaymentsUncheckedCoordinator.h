#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that whether the order was paid before cannot be checked, since the order's record cannot be
/// read or the acquirer did not answer the look at its earlier payment, and so no new payment starts; it promises no
/// result, and offers only the way back to the shop. Whoever started the purchase hears `pending`: an earlier payment
/// may have taken the money.
class PaymentsUncheckedCoordinator : public ModalCoordinator<NoResult> {
public:
    explicit PaymentsUncheckedCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
