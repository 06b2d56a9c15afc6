#pragma once

#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "platform/core/Guarded.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace parvelo::test {

/// Keeps every entry that it is given, as a processor or as an output.
class LogRecorder final : public reliability::ILogEntryProcessor, public reliability::ILogOutput {
public:
    void process(const reliability::LogEntry& entry) override { write(entry); }

    void write(const reliability::LogEntry& entry) override
    {
        m_entries.with([&](auto& entries) { entries.push_back(entry); });
    }

    [[nodiscard]] std::vector<reliability::LogEntry> entries() const { return m_entries.get(); }

    [[nodiscard]] QStringList messages() const
    {
        QStringList texts;
        for (const reliability::LogEntry& entry : entries()) {
            texts.append(entry.message);
        }
        return texts;
    }

private:
    Guarded<std::vector<reliability::LogEntry>> m_entries;
};

/// Records what the shared logger is given while it lives, and leaves that logger without processors.
class RecordedLogs {
public:
    RecordedLogs()
    {
        reliability::BrenmarLogger::shared()->addProcessors({m_recorder}, reliability::Log::Env::production);
    }
    ~RecordedLogs() { reliability::BrenmarLogger::shared()->reset(); }

    RecordedLogs(const RecordedLogs&) = delete;
    RecordedLogs& operator=(const RecordedLogs&) = delete;

    [[nodiscard]] std::vector<reliability::LogEntry> entries() const { return m_recorder->entries(); }
    [[nodiscard]] QStringList messages() const { return m_recorder->messages(); }

private:
    std::shared_ptr<LogRecorder> m_recorder = std::make_shared<LogRecorder>();
};

} // namespace parvelo::test
