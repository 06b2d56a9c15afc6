/*
 * Supplies the statistics service with an environment fixed at construction.
 */
#pragma once

#include "kits/reliability/analytics/statistics/MetranoEventsService.h"

#include <utility>

namespace parvelo::reliability {

/// Client parameters that are known beforehand.
class DefaultMetranoParameters final : public IMetranoParametersProvider {
public:
    explicit DefaultMetranoParameters(ReliabilityEnv env)
        : m_env(std::move(env))
    {
    }

    // Answers at once, on the caller's thread and before returning. The reference points into this
    // object, so a completion that needs the environment later must copy it.
    void clientParameters(std::function<void(const ReliabilityEnv&)> completion) override { completion(m_env); }

private:
    ReliabilityEnv m_env;
};

} // namespace parvelo::reliability
