#include "platform/core/time/Clock.h"

#include "platform/core/time/SystemClock.h"

#include <memory>

namespace parvelo {

Replaceable<Clock>& Clock::current()
{
    // Never destroyed: background work may ask for the time while the process exits.
    static auto& clock = *new Replaceable<Clock>(std::shared_ptr<Clock>(&SystemClock::instance(), [](Clock*) {}));
    return clock;
}

} // namespace parvelo
