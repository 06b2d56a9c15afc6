/*
 * Keeps at most one console line back until the purchase ends, and `m_isTaken` then switches later
 * notes to immediate writing.
 */
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"

#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"
#include "platform/core/DeveloperLog.h"

#include <utility>

namespace parvelo {

PendingPaymentNote::~PendingPaymentNote()
{
    if (m_line) {
        qCWarning(developerLog).noquote() << *m_line;
    }
}

void PendingPaymentNote::note(const std::optional<QString>& paymentId, const QString& reason)
{
    if (m_isTaken) {
        writePendingPaymentLine(paymentId, reason);
        return;
    }
    m_line = pendingPaymentLine(paymentId, reason);
}

void PendingPaymentNote::write(const std::optional<QString>& paymentId, const QString& reason)
{
    m_isTaken = true;
    // Cleared so that the destructor doesn't write the replaced line too.
    m_line.reset();
    writePendingPaymentLine(paymentId, reason);
}

std::optional<QString> PendingPaymentNote::take()
{
    m_isTaken = true;
    // Empties the note as it hands the line over, so a second call gives none.
    return std::exchange(m_line, std::nullopt);
}

} // namespace parvelo
