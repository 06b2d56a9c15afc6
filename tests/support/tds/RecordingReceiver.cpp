/*
 * Turns each callback of a challenge into one line of text in `ends`, by way of `record`, which
 * also checks the thread. A test starts a challenge, calls `awaitEnd` and compares the joined
 * text.
 */
#include "tests/support/tds/RecordingReceiver.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/Failures.h"
#include "tests/support/Wait.h"

namespace parvelo::test {

QString RecordingReceiver::awaitEnd()
{
    check(waitUntil([this] { return !ends.isEmpty(); }), "The transaction did not end");
    // The loop runs once more after the first end, so that a second one already on its way is
    // joined in, as "cancelled | timedout", and the test's comparison fails.
    runMainLoop();
    return ends.join(" | ");
}

void RecordingReceiver::completed(const tds::CompletionEvent& event)
{
    sdkTransactionID = event.getSdkTransactionID();
    record("completed " + event.getTransactionStatus());
}

void RecordingReceiver::cancelled()
{
    record("cancelled");
}

void RecordingReceiver::timedout()
{
    record("timedout");
}

void RecordingReceiver::protocolError(const tds::ProtocolErrorEvent& event)
{
    const tds::ErrorMessage& message = event.getErrorMessage();
    sdkTransactionID = event.getSdkTransactionID();
    record("protocolError " + message.getErrorCode() + ": " + message.getErrorDetails());
}

void RecordingReceiver::runtimeError(const tds::RuntimeErrorEvent& event)
{
    record("runtimeError " + event.getErrorCode() + ": " + event.getErrorMessage());
}

void RecordingReceiver::record(const QString& end)
{
    check(isMainThread(), "The transaction ended off the main thread");
    ends.append(end);
}

} // namespace parvelo::test
