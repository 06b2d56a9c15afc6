#pragma once

#include "tds/challenge/ChallengeStatusReceiver.h"

#include <QStringList>

namespace parvelo::test {

/// Writes down every end that it is told, and fails the test if that is off the main thread.
class RecordingReceiver : public tds::ChallengeStatusReceiver {
public:
    /// "completed Y", "cancelled", "timedout", "protocolError <code>: <details>", "runtimeError <code>: <message>".
    QStringList ends;
    /// As the last event that had one gave it.
    QString sdkTransactionID;

    /// Runs the main loop until there is an end, and gives all of them joined by " | ".
    [[nodiscard]] QString awaitEnd();

    void completed(const tds::CompletionEvent& event) override;
    void cancelled() override;
    void timedout() override;
    void protocolError(const tds::ProtocolErrorEvent& event) override;
    void runtimeError(const tds::RuntimeErrorEvent& event) override;

private:
    void record(const QString& end);
};

} // namespace parvelo::test
