/*
 * Builds the sheet for an order that belongs to another customer. viewController() first notes the
 * payment and the reason through pendingPaymentNote(), then picks the title and the text by
 * whether the order is paid. The button and the closing both finish without a result.
 */
#include "ParveloSDK/Workflows/Errors/AnotherCustomersOrderCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include <utility>

namespace parvelo {

AnotherCustomersOrderCoordinator::AnotherCustomersOrderCoordinator(std::shared_ptr<CommonDIContext> di,
                                                                   std::optional<QString> paymentId, bool isPaid)
    : m_di(std::move(di))
    , m_paymentId(std::move(paymentId))
    , m_isPaid(isPaid)
{
}

std::shared_ptr<ui::ViewController> AnotherCustomersOrderCoordinator::viewController()
{
    // The presence of a payment id alone picks the first half of the line. Without an id and with
    // m_isPaid set it reads "the backend holds the order for another customer, which is paid".
    const QString whose = m_paymentId ? QStringLiteral("it is another customer's payment of the order")
                                      : QStringLiteral("the backend holds the order for another customer");
    m_di->pendingPaymentNote()->note(
        m_paymentId,
        whose + (m_isPaid ? QStringLiteral(", which is paid") : QStringLiteral(", whose payment is open")));
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = m_isPaid ? L10n::errorPaidByOtherCustomerTitle() : L10n::errorOtherCustomerTitle(),
        .text = m_isPaid ? L10n::errorPaidByOtherCustomerText() : L10n::errorOtherCustomerText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
