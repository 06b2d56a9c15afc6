#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that the partner's configuration has switched the service off.
class SDKUnavailableErrorCoordinator : public ModalCoordinator<NoResult> {
public:
    explicit SDKUnavailableErrorCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void close();

    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
