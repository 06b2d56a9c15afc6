/*
 * Builds a sheet with a single button; pressing it and closing the sheet do the same and finish
 * with no result.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/InAnotherWindowCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"

#include <utility>

namespace parvelo {

InAnotherWindowCoordinator::InAnotherWindowCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> InAnotherWindowCoordinator::viewController()
{
    // The waiting picture stands in place of the error icon, since the other purchase may still
    // pay the order.
    const DoubleActionSheet sheet{
        .image = SDKImages::paymentWaiting(),
        .title = L10n::inAnotherWindowTitle(),
        .text = L10n::inAnotherWindowText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
