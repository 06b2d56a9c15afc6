#pragma once

#include "kits/reliability/logging/upload/IVeskParametersProvider.h"
#include "kits/reliability/logging/upload/UploadObject.h"

#include <vector>

namespace parvelo::reliability {

/// Turns the entries of a batch into upload objects.
class ILogSerializer {
public:
    virtual ~ILogSerializer() = default;

    /// The source of the parameters that `serialize` is to be given.
    [[nodiscard]] virtual IVeskParametersProvider& parametersProvider() const = 0;
    [[nodiscard]] virtual LogBatch serialize(const std::vector<LogEntry>& entries,
                                             const VeskClientParameters& parameters) const = 0;
};

} // namespace parvelo::reliability
