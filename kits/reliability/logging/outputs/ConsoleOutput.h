#pragma once

#include "kits/reliability/logging/outputs/ILogEntryFormatter.h"
#include "kits/reliability/logging/outputs/ILogOutput.h"

#include <QString>

#include <memory>

namespace parvelo::reliability {

/// Prints the text and a line break to the standard output; lines of different threads do not mix.
void printLine(const QString& text);

/// Prints each entry, on the thread that logged it.
class ConsoleOutput final : public ILogOutput {
public:
    explicit ConsoleOutput(std::shared_ptr<const ILogEntryFormatter> formatter);

    void write(const LogEntry& entry) override;

private:
    std::shared_ptr<const ILogEntryFormatter> m_formatter;
};

} // namespace parvelo::reliability
