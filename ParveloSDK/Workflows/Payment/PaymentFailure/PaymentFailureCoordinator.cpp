/*
 * Builds the sheet that the failure coordinators share and gives each way out its result. Choosing
 * another method notes a retry and ends with `changePaymentMethod`. The return button and closing
 * the sheet both report that the SDK was closed, but the first ends with `closeSdk` and the second
 * with none.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentFailureCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

PaymentFailureCoordinator::PaymentFailureCoordinator(std::shared_ptr<CommonDIContext> di, BRMAScreen screen)
    : m_di(std::move(di))
    , m_screen(screen)
{
}

std::shared_ptr<ui::ViewController> PaymentFailureCoordinator::makeFailureSheet(const QString& title,
                                                                                const QString& text, Picture picture)
{
    // The sheet gets one picture, not two: waiting sets the image and leaves the icon name empty,
    // failure names the icon and leaves the image out.
    const bool waits = picture == Picture::waiting;
    const DoubleActionSheet sheet{
        .iconName = waits ? QString() : SheetIcon::error,
        .image = waits ? std::optional(SDKImages::paymentWaiting()) : std::nullopt,
        .title = title,
        .text = text,
        .primary = {L10n::errorChoosePaymentMethod(), [this] { chooseAnotherMethod(); }},
        .secondary = SheetAction{L10n::returnToPartner(), [this] { leave(ResultType::closeSdk); }},
        .onClose = [this] { leave(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

void PaymentFailureCoordinator::chooseAnotherMethod()
{
    // No closing event is sent on this path, as the customer goes on to another method.
    m_di->shownErrorCode()->noteRetried();
    finish(ResultType::changePaymentMethod);
}

void PaymentFailureCoordinator::leave(std::optional<PaymentFailedCoordinatorResult> result)
{
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, m_screen);
    finish(result);
}

} // namespace parvelo
