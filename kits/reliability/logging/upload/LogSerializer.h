#pragma once

#include "kits/reliability/logging/upload/ILogSerializer.h"

#include <memory>

namespace parvelo::reliability {

/// Writes times to the millisecond, and gives each object its own client time.
class LogSerializer final : public ILogSerializer {
public:
    explicit LogSerializer(std::shared_ptr<IVeskParametersProvider> parametersProvider);

    [[nodiscard]] IVeskParametersProvider& parametersProvider() const override { return *m_parametersProvider; }
    [[nodiscard]] LogBatch serialize(const std::vector<LogEntry>& entries,
                                     const VeskClientParameters& parameters) const override;

private:
    std::shared_ptr<IVeskParametersProvider> m_parametersProvider;
};

} // namespace parvelo::reliability
