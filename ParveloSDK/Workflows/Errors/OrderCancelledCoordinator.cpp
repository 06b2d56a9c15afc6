/*
 * Shows that the order is cancelled and reports it. viewController() sends the analytics event and
 * notes the cause for the console before it builds the sheet. The button and the closing both go
 * through close(), which reports the exit and finishes without a result.
 */
#include "ParveloSDK/Workflows/Errors/OrderCancelledCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

OrderCancelledCoordinator::OrderCancelledCoordinator(std::shared_ptr<CommonDIContext> di, QString cause)
    : m_di(std::move(di))
    , m_cause(std::move(cause))
{
}

std::shared_ptr<ui::ViewController> OrderCancelledCoordinator::viewController()
{
    m_di->analyticsService()->checkPaymentOrderCanceled(m_di->partnerPaymentConfig().partner.id);
    // There is no error behind this screen, so no code is given, just the cause.
    m_di->shownErrorCode()->note(std::nullopt, m_cause);

    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::errorCancelTitle(),
        .text = L10n::errorCancelText(),
        .primary = {L10n::returnToPartner(), [this] { close(); }},
        .onClose = [this] { close(); },
    };
    // The actions hold a bare `this`; the weak reference passed along is what can tell whether the
    // coordinator still exists.
    return makeSheet(*m_di, weak_from_this(), sheet);
}

void OrderCancelledCoordinator::close()
{
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, BRMAScreen::orderCanceled);
    finish(std::nullopt);
}

} // namespace parvelo
