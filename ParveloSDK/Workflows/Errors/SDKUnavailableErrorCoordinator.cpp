/*
 * Shows a sheet with a title, no text and one button when the service is off for this partner.
 * viewController() notes the reason for the console and builds the sheet. The button and the
 * closing both run close(), which reports the exit and then finishes without a result.
 */
#include "ParveloSDK/Workflows/Errors/SDKUnavailableErrorCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

SDKUnavailableErrorCoordinator::SDKUnavailableErrorCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> SDKUnavailableErrorCoordinator::viewController()
{
    m_di->shownErrorCode()->note(std::nullopt,
                                 QStringLiteral("the partner's configuration says that the SDK is not available"));
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::noAccess,
        .title = L10n::parveloNotAvailable(),
        .text = {},
        .primary = {L10n::returnToPartner(), [this] { close(); }},
        .onClose = [this] { close(); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

void SDKUnavailableErrorCoordinator::close()
{
    // This exit report is the only analytics event that the coordinator itself sends; showing the
    // sheet sends none.
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, BRMAScreen::parveloNotAvailable);
    finish(std::nullopt);
}

} // namespace parvelo
