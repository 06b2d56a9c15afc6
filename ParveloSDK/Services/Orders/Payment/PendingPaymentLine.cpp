#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"

#include "platform/core/DeveloperLog.h"

namespace parvelo {

void writePendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason)
{
    const QString payment = paymentId ? "the payment " + *paymentId : QStringLiteral("the order's payment");
    qCWarning(developerLog).noquote() << "ParveloSDK:" << payment << "is left pending:" << reason;
}

} // namespace parvelo
