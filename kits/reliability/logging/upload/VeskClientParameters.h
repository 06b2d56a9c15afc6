#pragma once

#include "kits/reliability/environment/ReliabilityEnv.h"
#include "kits/reliability/logging/Log.h"

#include <QString>

namespace parvelo::reliability {

/// What every uploaded entry says about the client that sent it.
struct VeskClientParameters {
    ReliabilityEnv env;
    QString system;
    LogMetadata extraParameters{};

    /// The flat form. An extra parameter does not replace a field.
    [[nodiscard]] LogMetadata dictionary() const;
};

} // namespace parvelo::reliability
