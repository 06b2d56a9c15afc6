/*
 * Formats each entry and flushes it to the standard output before write() returns.
 */
#include "kits/reliability/logging/outputs/ConsoleOutput.h"

#include <cstdio>
#include <utility>

namespace parvelo::reliability {

void printLine(const QString& text)
{
    // Text and line break go out in one fwrite, so nothing can come between them.
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fflush(stdout);
}

ConsoleOutput::ConsoleOutput(std::shared_ptr<const ILogEntryFormatter> formatter)
    : m_formatter(std::move(formatter))
{
}

void ConsoleOutput::write(const LogEntry& entry)
{
    printLine(m_formatter->format(entry));
}

} // namespace parvelo::reliability
