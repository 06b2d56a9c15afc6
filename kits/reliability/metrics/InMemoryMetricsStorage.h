#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "platform/core/Guarded.h"

#include <QString>

#include <vector>

namespace parvelo::reliability {

struct LoggedMetric {
    QString description;
};

/// Keeps the descriptions of the latest events. When it is full it starts anew.
class InMemoryMetricsStorage final : public IMetricsOutput {
public:
    void log(const BasicEvent& metric) override;

    /// The newest is last.
    [[nodiscard]] std::vector<LoggedMetric> metrics() const { return m_storage.get(); }

private:
    Guarded<std::vector<LoggedMetric>> m_storage;
};

} // namespace parvelo::reliability
