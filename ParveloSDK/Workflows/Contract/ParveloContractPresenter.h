#pragma once

#include "ParveloSDK/Workflows/Contract/IParveloContractPresenter.h"
#include "ParveloSDK/Workflows/Contract/IParveloContractView.h"

#include <functional>
#include <memory>

namespace parvelo {

class CommonDIContext;

/// Finds the contract's address in the partner's configuration, or else in the default one. A contract that has come
/// but cannot be shown (its reader is missing, or it is not a document that can be read) is said to be so on its own
/// screen, which the customer closes to the form they were filling in; any other failure closes it with an error.
class ParveloContractPresenter final : public IParveloContractPresenter {
public:
    struct Navigation {
        /// Called once at most.
        std::function<void()> onErrorThatClosesContract;
    };

    ParveloContractPresenter(Navigation navigation, std::shared_ptr<CommonDIContext> di);

    void setView(std::weak_ptr<IParveloContractView> view) { m_view = std::move(view); }

    void loadContract() override;
    void contractLoadingFailed(const Error& error) override;

private:
    std::weak_ptr<IParveloContractView> m_view;
    Navigation m_navigation;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
