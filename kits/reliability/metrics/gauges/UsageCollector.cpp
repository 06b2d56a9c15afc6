#include "kits/reliability/metrics/gauges/UsageCollector.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/metrics/gauges/GaugeErrors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace parvelo::reliability {

namespace {

constexpr std::int64_t megabyte = 1024 * 1024;
constexpr std::int64_t gigabyte = 1024 * megabyte;

std::uint8_t saturatedByte(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, 0, UINT8_MAX);
}

} // namespace

void GaugeSetup::report(Json parameters) const
{
    output->log(BasicEvent::telemetry(metricName, reliabilityKitTag, std::move(parameters)));
}

UsageCollector::UsageCollector(GaugeSetup setup, std::unique_ptr<GCDGaugeDispatcher> dispatcher, std::size_t capacity)
    : m_setup(std::move(setup))
    , m_dispatcher(std::move(dispatcher))
    , m_capacity(capacity)
{
}

void UsageCollector::start()
{
    m_dispatcher->start(ifAlive(weak_from_this(), [this] { gauge(); }),
                        ifAlive(weak_from_this(), [this] { report(); }));
}

void UsageCollector::gauge()
{
    if (const auto value = sample())
        m_recordedValues.push_back(*value);
    if (m_recordedValues.size() > m_capacity)
        m_recordedValues.erase(m_recordedValues.begin());
}

void UsageCollector::report()
{
    if (!m_recordedValues.empty())
        m_setup.report(parameters(UsageSummary::of(std::exchange(m_recordedValues, {}))));
}

std::optional<std::int64_t> RAMUsageCollector::sample()
{
    const auto bytes = provider().usedRam();
    if (!bytes) {
        kitLogger()->logError(RAMUsageCollectorError(RAMUsageCollectorErrorCode::ramGaugeFailed), reliabilityKitTag);
        return std::nullopt;
    }
    return *bytes / megabyte;
}

Json RAMUsageCollector::parameters(const UsageSummary& summary) const
{
    return RAMParameters{saturatedByte(provider().deviceRam() / gigabyte), summary};
}

std::optional<std::int64_t> CPUUsageCollector::sample()
{
    const Reading now{Clock::current()->uptime(), provider().cpuTime()};
    const auto before = std::exchange(m_lastReading, now);
    if (!before || now.uptime <= before->uptime)
        return std::nullopt;
    return std::llround(100 * (now.cpuTime - before->cpuTime) / (now.uptime - before->uptime));
}

Json CPUUsageCollector::parameters(const UsageSummary& summary) const
{
    return CPUParameters{saturatedByte(provider().cpuCoresCount()), summary};
}

} // namespace parvelo::reliability
