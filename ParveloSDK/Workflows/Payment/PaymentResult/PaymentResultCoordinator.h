#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

enum class PaymentResultCoordinatorResult { closed, appStoreRequested };

/// Shows the closing sheet of an order that is paid, or whose payment awaits its confirmation.
class PaymentResultCoordinator : public ModalCoordinator<PaymentResultCoordinatorResult> {
public:
    enum class Mode { paymentSuccess, paymentPending };

    PaymentResultCoordinator(std::shared_ptr<CommonDIContext> di, Mode mode);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void handleButton(bool opensParveloApp);

    std::shared_ptr<CommonDIContext> m_di;
    Mode m_mode;
};

} // namespace parvelo
