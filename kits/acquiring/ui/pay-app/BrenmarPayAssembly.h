#pragma once

#include "kits/acquiring/ui/pay-app/BrenmarPayController.h"
#include "platform/core/time/Seconds.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Keeps the one pay-app controller of a facade, so that its cache outlives a single sheet.
class BrenmarPayAssembly final {
public:
    BrenmarPayAssembly(std::shared_ptr<AcquiringSdk> coreSDK, Seconds brenmarPayStatusCacheLifeTime);

    [[nodiscard]] std::shared_ptr<BrenmarPayController> brenmarPayController();

private:
    std::shared_ptr<AcquiringSdk> m_coreSDK;
    Seconds m_statusCacheLifeTime;
    std::shared_ptr<BrenmarPayController> m_cachedController;
};

} // namespace parvelo::acquiring
