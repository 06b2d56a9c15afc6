/*
 * Shows an error that offers no retry, with a support action and a return to the partner.
 * viewController() writes the console line and builds the sheet, whose button and closing both
 * finish without a result.
 */
#include "ParveloSDK/Workflows/Errors/TerminalErrorCoordinator.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include <utility>

namespace parvelo {

TerminalErrorCoordinator::TerminalErrorCoordinator(std::optional<Error> error, std::shared_ptr<CommonDIContext> di)
    : m_error(std::move(error))
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> TerminalErrorCoordinator::viewController()
{
    // The sentence is used only when there is no error; otherwise the line describes the error
    // itself.
    noteShownError(*m_di, m_error, QStringLiteral("the order is in a stage from which the purchase cannot go on"));
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::errorTitle(),
        .text = errorTextWithCode(m_error),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .secondary = supportChatAction(),
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
