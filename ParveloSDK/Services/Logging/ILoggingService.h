#pragma once

#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "kits/reliability/logging/LogSite.h"

#include <source_location>

namespace parvelo {

struct SDKEvent;
using reliability::LogSite;

/// The product's road into the shared logger; it stamps every entry with the purchase's identity.
/// Callable from any thread.
class ILoggingService {
public:
    virtual ~ILoggingService() = default;

    virtual void log(const SDKEvent& event, LogSite site = std::source_location::current()) = 0;

    /// Logs at level error, as the chain's first logger-friendly error describes it.
    virtual void logError(const ParveloChainableError& error, LogSite site = std::source_location::current()) = 0;
};

} // namespace parvelo
