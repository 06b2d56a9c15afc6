#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "platform/core/Error.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that this device cannot pay now, since something that holds no file (a folder, a pipe) stands in
/// the place of the payment records, or their folder may not be written, without which a payment is not guarded
/// against a second charge; a retry could not change that, so it offers only the way back to the shop. Whoever
/// started the purchase hears `failure`: nothing was sent.
class DeviceCannotPayCoordinator : public ModalCoordinator<NoResult> {
public:
    DeviceCannotPayCoordinator(Error error, std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    Error m_error;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
