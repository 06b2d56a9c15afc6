#pragma once

#include "kits/reliability/logging/ILogger.h"
#include "kits/reliability/logging/pipeline/ILogEntryProcessor.h"
#include "platform/core/Guarded.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace parvelo::reliability {

/// Turns log calls into entries and hands them, on the calling thread, to the processors of the current
/// environment. Without processors a call is dropped. Usable from any thread.
class BrenmarLogger final : public ILogger {
public:
    using Processors = std::vector<std::shared_ptr<ILogEntryProcessor>>;

    /// The logger of the process.
    [[nodiscard]] static const std::shared_ptr<BrenmarLogger>& shared();

    using ILogger::log;
    void log(LogCall call) override;

    void addProcessors(const Processors& processors, Log::Env environment);
    /// These run after all that `addProcessors` adds.
    void addAdditionalProcessors(const Processors& processors, Log::Env environment);
    /// Undoes `addProcessors` for one processor.
    void removeProcessor(const std::shared_ptr<ILogEntryProcessor>& processor, Log::Env environment);
    [[nodiscard]] Processors processors(Log::Env environment) const;
    /// Removes the processors of both kinds from all environments.
    void reset();

    void setEnvironment(Log::Env environment) { m_environment = environment; }
    void setEnabled(bool isEnabled) { m_isEnabled = isEnabled; }

private:
    struct Registration {
        Processors processors;
        Processors additionalProcessors;
    };

    Guarded<std::map<Log::Env, Registration>> m_registrations;
    std::atomic<Log::Env> m_environment = Log::Env::production;
    std::atomic<bool> m_isEnabled = true;
};

} // namespace parvelo::reliability
