#pragma once

#include "ParveloSDK/Services/Session/IDeviceIDProvider.h"

namespace parvelo {

/// The identifier of the device that the process runs on.
class DeviceIDProvider final : public IDeviceIDProvider {
public:
    [[nodiscard]] std::optional<QString> deviceId() const override;
};

} // namespace parvelo
