#pragma once

#include "ParveloSDK/Workflows/Contract/IParveloContractPresenter.h"
#include "ParveloSDK/Workflows/Contract/IParveloContractView.h"

#include <functional>
#include <memory>

namespace parvelo {

class CommonDIContext;

/// Finds the contract's address in the partner's configuration, or else in the default one.
class ParveloContractPresenter final : public IParveloContractPresenter {
public:
    struct Navigation {
        /// Called once at most.
        std::function<void()> onErrorThatClosesContract;
    };

    ParveloContractPresenter(Navigation navigation, std::shared_ptr<CommonDIContext> di);

    void setView(std::weak_ptr<IParveloContractView> view) { m_view = std::move(view); }

    void loadContract() override;
    void contractLoadingFailed() override;

private:
    std::weak_ptr<IParveloContractView> m_view;
    Navigation m_navigation;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
