/*
 * Makes the pay-app controller on the first request and hands out that same instance afterwards.
 */
#include "kits/acquiring/ui/pay-app/BrenmarPayAssembly.h"

#include <utility>

namespace parvelo::acquiring {

BrenmarPayAssembly::BrenmarPayAssembly(std::shared_ptr<AcquiringSdk> coreSDK, Seconds brenmarPayStatusCacheLifeTime)
    : m_coreSDK(std::move(coreSDK))
    , m_statusCacheLifeTime(brenmarPayStatusCacheLifeTime)
{
}

std::shared_ptr<BrenmarPayController> BrenmarPayAssembly::brenmarPayController()
{
    if (!m_cachedController) {
        // The controller calls `weak_from_this`, which gives a usable pointer only if a
        // `shared_ptr` owns the object.
        m_cachedController = std::make_shared<BrenmarPayController>(m_coreSDK, m_statusCacheLifeTime);
    }
    return m_cachedController;
}

} // namespace parvelo::acquiring
