#pragma once

#include "kits/reliability/metrics/gauges/GCDGaugeDispatcher.h"
#include "kits/reliability/metrics/gauges/GaugeParameters.h"
#include "kits/reliability/metrics/gauges/GaugeSetup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::reliability {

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
    /// The nearest number that a byte of the report can hold.
    [[nodiscard]] static std::uint8_t saturatedByte(std::int64_t value);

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

} // namespace parvelo::reliability
