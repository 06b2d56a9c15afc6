#pragma once

#include "kits/reliability/logging/Log.h"
#include "kits/reliability/logging/LogSite.h"
#include "platform/core/Error.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <source_location>

namespace parvelo::reliability {

/// The arguments of one log call.
struct LogCall {
    QVariantList items;
    Log::Level level = Log::Level::info;
    std::optional<QString> tag{};
    std::optional<LogMetadata> metadata{};
    LogSite site{};
    std::optional<Log::Thread> thread{};
};

/// Takes log calls from any thread; never fails, and never waits for the disk or the network.
///
///     logger.log({"order created"}, Log::Level::info, "brk", LogMetadata{{"stage", stage}});
///
/// An implementation overrides the first overload and says `using ILogger::log`.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void log(LogCall call) = 0;

    /// Logs on behalf of the calling thread.
    void log(QVariantList items, Log::Level level, std::optional<QString> tag = std::nullopt,
             std::optional<LogMetadata> metadata = std::nullopt, LogSite site = std::source_location::current());

    /// Logs "received error <domain> <code>", with the error's user information as metadata.
    void logError(const Error& error, std::optional<QString> tag = std::nullopt,
                  LogSite site = std::source_location::current());
};

} // namespace parvelo::reliability
