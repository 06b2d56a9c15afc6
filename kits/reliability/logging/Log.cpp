/*
 * Checks raw level numbers before they become levels, gives the environments their wire names and
 * reads the name of the calling thread.
 */
#include "kits/reliability/logging/Log.h"

#include "platform/core/dispatch/CurrentQueue.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::reliability {

namespace Log {

std::optional<Level> levelFromRawValue(std::int64_t rawValue)
{
    // The range check suffices because the levels run without gaps from 0 to 5: 5 becomes debug,
    // while -1 and 6 give nullopt.
    if (rawValue < std::to_underlying(Level::off) || rawValue > std::to_underlying(Level::debug)) {
        return std::nullopt;
    }
    return static_cast<Level>(rawValue);
}

WireNames<Env> wireNames(Env)
{
    return {{Env::debug, "debug"}, {Env::production, "production"}};
}

Thread Thread::current()
{
    return {isMainThread() ? QStringLiteral("Main") : currentBackgroundQueueLabel()};
}

} // namespace Log

} // namespace parvelo::reliability
