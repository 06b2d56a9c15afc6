#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <source_location>

namespace parvelo::reliability {

/// The place in the source that a log call came from. `{}` is an unknown one. The file is named from the root of the
/// sources, as "ParveloSDK/Parvelo.cpp", never by a path of the machine that built it.
struct LogSite {
    std::optional<QString> file;
    std::optional<std::uint64_t> line;
    std::optional<QString> function;

    LogSite() = default;
    LogSite(const std::source_location& location);

    /// The caller's file and line, under the name of the operation that it performs.
    [[nodiscard]] static LogSite named(QString function,
                                       const std::source_location& location = std::source_location::current());
};

} // namespace parvelo::reliability
