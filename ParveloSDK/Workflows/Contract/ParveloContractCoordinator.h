#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Shows the contract. If it cannot be loaded, an error sheet follows, and the two leave together.
class ParveloContractCoordinator final : public NavigationCoordinator<NoResult> {
public:
    explicit ParveloContractCoordinator(std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
