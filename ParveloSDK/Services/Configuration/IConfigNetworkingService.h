#pragma once

#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"
#include "ParveloSDK/Services/Configuration/ConfigNetworkingServiceError.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo {

class IConfigNetworkingService {
public:
    virtual ~IConfigNetworkingService() = default;

    /// Downloads the partner's configuration. Answers once: on the HTTP session's queue, or at once for `brokenUrl`.
    virtual void loadConfig(const QString& partnerId,
                            Completion<PartnerServerConfig, ConfigNetworkingServiceError> completion) = 0;
};

} // namespace parvelo
