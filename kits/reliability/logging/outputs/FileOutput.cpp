/*
 * Formats and appends entries on a serial queue, in the order in which they were queued, opening
 * and closing the file for each one.
 */
#include "kits/reliability/logging/outputs/FileOutput.h"

#include "kits/reliability/logging/outputs/ConsoleOutput.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace parvelo::reliability {

namespace {

void appendLine(const QString& path, const QString& text)
{
    QFile file(path);
    // Append creates a missing file; the owner-only permissions apply just then, not to an
    // existing file.
    if (!file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner)) {
        printLine(path + ": " + file.errorString());
        return;
    }
    file.write(text.toUtf8() + '\n');
}

} // namespace

FileOutput::FileOutput(const QString& directory, const QString& fileName,
                       std::shared_ptr<const ILogEntryFormatter> formatter)
    : m_logFilePath(QDir(directory).filePath(fileName))
    , m_formatter(std::move(formatter))
{
}

void FileOutput::write(const LogEntry& entry)
{
    // Captures copies instead of `this`, so a pending write does not depend on this object's
    // lifetime.
    m_queue.async(
        [path = m_logFilePath, formatter = m_formatter, entry] { appendLine(path, formatter->format(entry)); });
}

} // namespace parvelo::reliability
