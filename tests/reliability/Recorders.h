/*
 * Collects log calls and metrics in memory in the order they arrive, so that a test can inspect
 * them afterwards, and parses JSON for tests. Neither recorder locks, so calls must not overlap
 * across threads.
 */
#pragma once

#include "kits/reliability/logging/ILogger.h"
#include "kits/reliability/metrics/IMetricsOutput.h"

#include <QStringList>

#include <vector>

namespace parvelo::test {

struct CallRecorder final : reliability::ILogger {
    using ILogger::log;
    void log(reliability::LogCall call) override
    {
        // Read before the call is moved away. A call without items still adds an empty message,
        // which keeps messages and calls at matching indexes.
        messages.append(call.items.value(0).toString());
        calls.push_back(std::move(call));
    }

    QStringList messages;
    std::vector<reliability::LogCall> calls;
};

struct MetricsRecorder final : reliability::IMetricsOutput {
    void log(const reliability::BasicEvent& metric) override { metrics.push_back(metric); }

    std::vector<reliability::BasicEvent> metrics;
};

/// The tests' own JSON, which is known to parse.
inline Json json(const QByteArray& text)
{
    return Json::parse(text).value();
}

} // namespace parvelo::test
