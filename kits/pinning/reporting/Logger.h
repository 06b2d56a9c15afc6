#pragma once

#include "kits/pinning/reporting/PinningEventParameters.h"
#include "platform/core/Error.h"
#include "platform/core/Guarded.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <set>

namespace parvelo::pinning {

/// Reports one pinning service's findings to the log and as telemetry events. Each host's result and each outcome of
/// a list update becomes an event only once, however many connections there are. Usable from any thread.
class Logger {
public:
    void logPinUpdateSuccess();
    void logPinsUpdateError(const Error& error);
    void logWrongServiceCertificate();
    void logUsingLocalPinsList();

    void logPinCheckSuccess(const QString& host);
    void logCertChainCorrupted(const QString& host, const QStringList& certificateChain);

private:
    void sendPinUpdateFailEvent(PinUpdateFailParameters::ErrorType errorType);

    Guarded<std::set<QString>> m_loggedValidHosts;
    Guarded<std::set<QString>> m_loggedInvalidHosts;
    std::atomic<bool> m_pinUpdateSuccessSent = false;
    std::atomic<bool> m_pinUpdateFailSent = false;
};

} // namespace parvelo::pinning
