#pragma once

#include "kits/reliability/logging/LogEntry.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

/// A destination of entries. It is called on the thread that logged, and moves slow work elsewhere.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    virtual void write(const LogEntry& entry) = 0;
};

using LogOutputs = std::vector<std::shared_ptr<ILogOutput>>;

} // namespace parvelo::reliability
