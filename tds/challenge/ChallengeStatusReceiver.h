#pragma once

#include "tds/events/CompletionEvent.h"
#include "tds/events/ProtocolErrorEvent.h"
#include "tds/events/RuntimeErrorEvent.h"

namespace parvelo::tds {

/// Told how a challenge ended: exactly one of these is called, on the main thread.
class ChallengeStatusReceiver {
public:
    virtual ~ChallengeStatusReceiver() = default;

    virtual void completed(const CompletionEvent& event) = 0;
    virtual void cancelled() = 0;
    virtual void timedout() = 0;
    virtual void protocolError(const ProtocolErrorEvent& event) = 0;
    virtual void runtimeError(const RuntimeErrorEvent& event) = 0;
};

} // namespace parvelo::tds
