/*
 * Holds one replaceable resolver for the process, whose standard version answers no from a global
 * queue. A caller must not count on having the answer when `resolve` returns.
 */
#include "kits/reliability/analytics/systems/NotificationsPermissionResolver.h"

#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::reliability {

Replaceable<NotificationsPermissionResolver>& NotificationsPermissionResolver::current()
{
    static Replaceable<NotificationsPermissionResolver> resolver(std::make_shared<NotificationsPermissionResolver>());
    return resolver;
}

void NotificationsPermissionResolver::resolve(std::function<void(bool)> completion) const
{
    DispatchQueue::global().async([completion = std::move(completion)] { completion(false); });
}

} // namespace parvelo::reliability
