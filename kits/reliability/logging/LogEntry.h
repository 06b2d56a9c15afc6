/*
 * Holds one log call as a plain value that filters, formatters, outputs and storage read, and that
 * can be copied to another queue.
 */
#pragma once

#include "kits/reliability/logging/Log.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::reliability {

struct LogEntry {
    QString message;
    Log::Level level = Log::Level::info;
    std::optional<LogMetadata> metadata{};
    std::optional<QString> tag{};
    /// Seconds since 1970.
    double timestamp = 0;
    // Each part of the place may be missing on its own.
    std::optional<QString> file{};
    std::optional<std::uint64_t> line{};
    std::optional<QString> function{};
    std::optional<Log::Thread> thread{};

    bool operator==(const LogEntry&) const = default;
};

} // namespace parvelo::reliability
