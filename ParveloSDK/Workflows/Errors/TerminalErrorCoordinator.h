/*
 * Declares the sheet for an error with no retry, which finishes without a result.
 */
#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "platform/core/Error.h"

#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Shows an error that ends the flow.
class TerminalErrorCoordinator : public ModalCoordinator<NoResult> {
public:
    TerminalErrorCoordinator(std::optional<Error> error, std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    // May be empty: the sheet then shows the general text with no code line.
    std::optional<Error> m_error;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
