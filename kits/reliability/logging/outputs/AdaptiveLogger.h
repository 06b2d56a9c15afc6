#pragma once

#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Seconds.h"

#include <cstdint>
#include <map>
#include <memory>

namespace parvelo::reliability {

/// Thins out a flood of entries in front of another output. During a window it collects the first
/// entries in full and then only a sample; at its end it replays them, each repeated message as copies
/// of its first entry. Must be owned by a `shared_ptr`; an open window keeps it alive.
class AdaptiveLogger final : public ILogOutput, public std::enable_shared_from_this<AdaptiveLogger> {
public:
    struct Sampling {
        Seconds windowDuration;
        /// How many entries of a window are all collected.
        int freeSamplingWindowSize = 0;
        /// After those, one in so many is; at least 1.
        int sampleInEach = 1;
    };

    AdaptiveLogger(std::shared_ptr<ILogOutput> decoratedLogger, Sampling sampling);

    void write(const LogEntry& entry) override;

private:
    struct Repeats {
        LogEntry first;
        int count = 0;
    };

    struct Window {
        /// By the hash of the message; messages whose hashes collide count as one.
        std::map<std::uint32_t, Repeats> collected;
        bool isFlushScheduled = false;
        bool isSamplingAll = true;
        int logCounter = 0;
    };

    void process(const LogEntry& entry);
    [[nodiscard]] bool takesNextEntry();
    void scheduleFlush();
    void flush();

    const std::shared_ptr<ILogOutput> m_decoratedLogger;
    const Sampling m_sampling;
    const DispatchQueue m_queue = DispatchQueue::serial("com.brenmar.reliabilityKit.adaptiveLogger");
    /// Touched only on the queue.
    Window m_window;
};

} // namespace parvelo::reliability
