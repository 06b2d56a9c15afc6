/*
 * Notes the error and shows an error sheet whose button and close both finish with no result. When
 * the error has a code to show, it stands on a line of its own under the text.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/DeviceCannotPayCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include <utility>

namespace parvelo {

DeviceCannotPayCoordinator::DeviceCannotPayCoordinator(Error error, std::shared_ptr<CommonDIContext> di)
    : m_error(std::move(error))
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> DeviceCannotPayCoordinator::viewController()
{
    noteShownError(*m_di, m_error, {});
    const auto code = shownCodeOf(m_error);
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::deviceCannotPayTitle(),
        .text = code ? L10n::deviceCannotPayText() + '\n' + L10n::commonErrorCode(*code) : L10n::deviceCannotPayText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    // The actions hold a bare `this`, so the sheet is also given a weak reference to the
    // coordinator.
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
