#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/metrics/gauges/GCDGaugeDispatcher.h"
#include "kits/reliability/metrics/gauges/GaugeParameters.h"
#include "kits/reliability/metrics/gauges/ResourcesUsageProvider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::reliability {

/// Where a collector takes its figures from, and where and under which name it reports them.
struct GaugeSetup {
    QString metricName;
    std::shared_ptr<IMetricsOutput> output;
    std::shared_ptr<IResourcesUsageProvider> resourcesUsageProvider;

    void report(Json parameters) const;
};

/// Samples one figure and reports a summary of the newest `capacity` samples, until it is destroyed.
/// Must be owned by a `shared_ptr`.
class UsageCollector : public std::enable_shared_from_this<UsageCollector> {
public:
    /// The dispatcher's queue must be serial.
    UsageCollector(GaugeSetup setup, std::unique_ptr<GCDGaugeDispatcher> dispatcher, std::size_t capacity);
    virtual ~UsageCollector() = default;

    void start();

protected:
    [[nodiscard]] const IResourcesUsageProvider& provider() const { return *m_setup.resourcesUsageProvider; }

private:
    [[nodiscard]] virtual std::optional<std::int64_t> sample() = 0;
    [[nodiscard]] virtual Json parameters(const UsageSummary& summary) const = 0;

    void gauge();
    void report();

    GaugeSetup m_setup;
    std::unique_ptr<GCDGaugeDispatcher> m_dispatcher;
    std::size_t m_capacity;
    std::vector<std::int64_t> m_recordedValues;
};

class RAMUsageCollector final : public UsageCollector {
public:
    using UsageCollector::UsageCollector;

private:
    [[nodiscard]] std::optional<std::int64_t> sample() override;
    [[nodiscard]] Json parameters(const UsageSummary& summary) const override;
};

/// A sample is the usage since the measurement before it, so the first measurement gives none.
class CPUUsageCollector final : public UsageCollector {
public:
    using UsageCollector::UsageCollector;

private:
    struct Reading {
        Seconds uptime;
        Seconds cpuTime;
    };

    [[nodiscard]] std::optional<std::int64_t> sample() override;
    [[nodiscard]] Json parameters(const UsageSummary& summary) const override;

    std::optional<Reading> m_lastReading;
};

} // namespace parvelo::reliability
