/*
 * Builds an error sheet with a way back to the shop and a way to the support chat, but no retry.
 * The button back and closing the sheet both finish with no result.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentsUncheckedCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

PaymentsUncheckedCoordinator::PaymentsUncheckedCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> PaymentsUncheckedCoordinator::viewController()
{
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::paymentsUncheckedTitle(),
        .text = L10n::paymentsUncheckedText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        // The text sends the customer to the support team, and this is the way there.
        .secondary = supportChatAction(),
        .onClose = [this] { finish(std::nullopt); },
    };
    // The weak reference goes along because the actions above capture a bare `this`, which must
    // not be used once the coordinator has gone.
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
