/*
 * Wires the contract screen to its presenter, and both to the coordinator's end. The screen owns
 * the presenter, which gets the screen only as a weak pointer, so the two do not keep each other
 * alive.
 */
#include "ParveloSDK/Workflows/Contract/ParveloContractCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Workflows/Contract/ParveloContractPresenter.h"
#include "ParveloSDK/Workflows/Contract/ParveloContractViewController.h"
#include "ParveloSDK/Workflows/Errors/OutcomeSheets.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo {

ParveloContractCoordinator::ParveloContractCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> ParveloContractCoordinator::viewController()
{
    const auto close = ifAlive(weak_from_this(), [this] { finish(std::nullopt); });
    // The sheet is handed the same `close` as the screen, so an error finishes the coordinator
    // with no result, just as the customer's own closing does.
    const auto showError = [close, sheets = OutcomeSheets(weak_from_this(), m_di)] {
        sheets.showSomethingWrong(std::nullopt, SomethingWrongSource::personalData, close);
    };

    const auto presenter =
        std::make_shared<ParveloContractPresenter>(ParveloContractPresenter::Navigation{showError}, m_di);
    auto screen = std::make_shared<ParveloContractViewController>(presenter, m_di->httpPublicKeyPinningService());
    presenter->setView(screen);
    screen->onClose = close;
    return screen;
}

} // namespace parvelo
