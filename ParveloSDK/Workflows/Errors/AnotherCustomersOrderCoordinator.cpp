#include "ParveloSDK/Workflows/Errors/AnotherCustomersOrderCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

AnotherCustomersOrderCoordinator::AnotherCustomersOrderCoordinator(std::shared_ptr<CommonDIContext> di,
                                                                   std::optional<QString> paymentId)
    : m_di(std::move(di))
    , m_paymentId(std::move(paymentId))
{
}

std::shared_ptr<ui::ViewController> AnotherCustomersOrderCoordinator::viewController()
{
    writePendingPaymentLine(m_paymentId, m_paymentId
                                             ? QStringLiteral("it is another customer's payment of the order")
                                             : QStringLiteral("the backend holds the order for another customer"));
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::errorOtherCustomerTitle(),
        .text = L10n::errorOtherCustomerText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
