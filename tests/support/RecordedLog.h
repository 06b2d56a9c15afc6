#pragma once

#include "kits/reliability/logging/BrenmarLogger.h"
#include "platform/core/Guarded.h"

#include <memory>
#include <vector>

namespace parvelo::test {

/// Collects what the shared logger is given while it lives, and leaves the logger without processors.
class RecordedLog {
public:
    RecordedLog()
    {
        reliability::BrenmarLogger::shared()->addProcessors({m_recorder}, reliability::Log::Env::production);
    }

    ~RecordedLog() { reliability::BrenmarLogger::shared()->reset(); }

    [[nodiscard]] std::vector<reliability::LogEntry> entries() const { return m_recorder->entries.get(); }

private:
    struct Recorder final : reliability::ILogEntryProcessor {
        void process(const reliability::LogEntry& entry) override
        {
            entries.with([&](auto& all) { all.push_back(entry); });
        }

        Guarded<std::vector<reliability::LogEntry>> entries;
    };

    std::shared_ptr<Recorder> m_recorder = std::make_shared<Recorder>();
};

} // namespace parvelo::test
