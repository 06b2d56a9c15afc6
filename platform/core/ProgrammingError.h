#pragma once

#include <QString>

#include <source_location>

namespace parvelo {

/// Stops the process over a mistake in the calling code. Never for outside input.
[[noreturn]] void programmingError(const QString& message,
                                   std::source_location where = std::source_location::current());

} // namespace parvelo
