#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"

namespace parvelo::reliability {

/// Takes metrics and prints none: the host's console is not ours to fill.
class MetricsConsoleOutput final : public IMetricsOutput {
public:
    void log(const BasicEvent&) override {}
};

} // namespace parvelo::reliability
