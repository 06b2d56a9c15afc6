#pragma once

#include "ParveloSDK/Model/Partner/DefaultConfig.h"
#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"
#include "ParveloSDK/Services/Configuration/ConfigServiceError.h"
#include "ParveloSDK/Services/Configuration/IClientIdProvider.h"
#include "platform/core/Result.h"

namespace parvelo {

class IConfigService : public IClientIdProvider {
public:
    [[nodiscard]] virtual const DefaultConfig& defaultConfig() const = 0;

    /// Downloads the partner's configuration; if that fails, an earlier copy counts as success.
    /// Answers later, on the main queue. A download that succeeds after the service is gone is dropped.
    virtual void loadConfig(Completion<PartnerServerConfig, ConfigServiceError> completion) = 0;
};

} // namespace parvelo
