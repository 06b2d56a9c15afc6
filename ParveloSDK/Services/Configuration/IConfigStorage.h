#pragma once

#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"

#include <optional>

namespace parvelo {

/// The flow's partner configuration. Usable from any thread.
class IConfigStorage {
public:
    virtual ~IConfigStorage() = default;

    /// The configuration in use, else the file copy of an earlier run, which is then kept; none without either.
    [[nodiscard]] virtual std::optional<PartnerServerConfig> config() = 0;
    /// Puts a downloaded configuration to use and, if possible, makes it the file copy.
    virtual void setConfig(const PartnerServerConfig& config) = 0;
};

} // namespace parvelo
