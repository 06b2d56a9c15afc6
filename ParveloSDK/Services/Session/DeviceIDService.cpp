#include "ParveloSDK/Services/Session/DeviceIDService.h"

#include "ParveloSDK/Services/Session/DeviceIDProvider.h"

namespace parvelo {

QString DeviceIDService::deviceId() const
{
    return DeviceIDProvider().deviceId().value_or("_");
}

} // namespace parvelo
