#pragma once

#include "kits/reliability/logging/outputs/ILogEntryFormatter.h"

#include <QFlags>
#include <QString>

namespace parvelo::reliability {

/// What a formatted entry shows besides its level and its message.
enum class FormatOption { thread = 2, location = 4, date = 8, tag = 16, metadata = 32 };

Q_DECLARE_FLAGS(FormatOptions, FormatOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FormatOptions)

/// "<level mark> <date> [<thread>] [<function>:<line>]: #<tag> <message>", then a line for each metadata key.
class DefaultLogEntryFormatter final : public ILogEntryFormatter {
public:
    /// Dates are written in GMT, by a pattern of `formatDate`.
    explicit DefaultLogEntryFormatter(FormatOptions options, QString datePattern = "yyyy-MM-dd HH:mm:ss.SSS");

    [[nodiscard]] QString format(const LogEntry& entry) const override;

private:
    FormatOptions m_options;
    QString m_datePattern;
};

} // namespace parvelo::reliability
