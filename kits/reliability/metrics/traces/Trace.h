#pragma once

#include "kits/reliability/metrics/traces/TraceDelegate.h"
#include "platform/core/Overloaded.h"
#include "platform/core/time/Clock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace parvelo::reliability {

template <JsonRecord Parameters>
struct TraceDescription {
    QString name;
    QString project;
    std::optional<QString> tag;
    Parameters parameters;
};

void logTraceDestroyedWhileRunning(const QString& name);

/// Measures a duration into one field of its parameters. For one thread at a time.
template <JsonRecord Parameters>
class Trace final : public ITrace {
public:
    /// The field for the duration: a `double` takes seconds, an integer whole milliseconds.
    using DurationKey = std::variant<double Parameters::*, std::uint64_t Parameters::*>;

    Trace(TraceDescription<Parameters> description, DurationKey durationKey, std::weak_ptr<TraceDelegate> delegate)
        : m_description(std::move(description))
        , m_durationKey(durationKey)
        , m_delegate(std::move(delegate))
    {
    }

    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    ~Trace() override
    {
        if (m_stoppedAt)
            return;
        logTraceDestroyedWhileRunning(m_description.name);
        stop();
    }

    void start() { m_startedAt = Clock::current()->uptime(); }

    /// The subtrace stops with this trace at the latest.
    void addSubtrace(std::shared_ptr<Trace> subtrace) { m_subtraces.push_back(std::move(subtrace)); }

    /// Only the first call counts. A trace that was never started took no time.
    void stop()
    {
        if (m_stoppedAt)
            return;
        for (const auto& subtrace : m_subtraces)
            subtrace->stop();

        const Seconds now = Clock::current()->uptime();
        m_stoppedAt = now;
        writeDuration(now - m_startedAt.value_or(now));
        if (const auto delegate = m_delegate.lock())
            delegate->traceDidStop(*this, now);
    }

    [[nodiscard]] BasicEvent event() const override
    {
        return {m_description.name, m_description.project, m_description.tag, {}, false, m_description.parameters};
    }

private:
    void writeDuration(Seconds duration)
    {
        Parameters& parameters = m_description.parameters;
        const Overloaded write{
            [&](double Parameters::*field) { parameters.*field = duration.count(); },
            [&](std::uint64_t Parameters::*field) {
                parameters.*field = std::chrono::floor<std::chrono::milliseconds>(duration).count();
            },
        };
        std::visit(write, m_durationKey);
    }

    TraceDescription<Parameters> m_description;
    DurationKey m_durationKey;
    std::weak_ptr<TraceDelegate> m_delegate;
    std::optional<Seconds> m_startedAt;
    std::optional<Seconds> m_stoppedAt;
    std::vector<std::shared_ptr<Trace>> m_subtraces;
};

} // namespace parvelo::reliability
