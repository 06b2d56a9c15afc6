/*
 * Answers with the provider's identifier, putting "_" where it has none, and leaves all waiting to
 * the provider.
 */
#include "ParveloSDK/Services/Session/DeviceIDService.h"

#include "ParveloSDK/Services/Session/DeviceIDProvider.h"

#include <utility>

namespace parvelo {

QString DeviceIDService::deviceId() const
{
    return DeviceIDProvider().deviceId().value_or("_");
}

void DeviceIDService::whenKnown(std::function<void()> then) const
{
    DeviceIDProvider::whenKnown(std::move(then));
}

} // namespace parvelo
