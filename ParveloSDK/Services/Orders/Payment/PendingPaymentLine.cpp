/*
 * Words the console line about a payment left pending and writes it as a warning to the developer
 * log.
 */
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"

#include "platform/core/DeveloperLog.h"

namespace parvelo {

QString pendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason)
{
    const QString payment = paymentId ? "the payment " + *paymentId : QStringLiteral("the order's payment");
    return "ParveloSDK: " + payment + " is left pending: " + reason;
}

void writePendingPaymentLine(const std::optional<QString>& paymentId, const QString& reason)
{
    // Without `noquote` the log would put the whole line in quotes.
    qCWarning(developerLog).noquote() << pendingPaymentLine(paymentId, reason);
}

} // namespace parvelo
