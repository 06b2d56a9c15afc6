#include "ParveloSDK/Services/Session/DeviceIDProvider.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/store/DeviceIdentifier.h"

namespace parvelo {

std::optional<QString> DeviceIDProvider::deviceId() const
{
    const auto identifier = store::deviceIdentifier();
    return identifier ? std::optional(uuidString(*identifier)) : std::nullopt;
}

} // namespace parvelo
