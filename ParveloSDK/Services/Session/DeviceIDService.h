/*
 * Declares a stateless service that gives callers a device identifier or its placeholder.
 */
#pragma once

#include "ParveloSDK/Services/Session/IDeviceIDService.h"

namespace parvelo {

class DeviceIDService final : public IDeviceIDService {
public:
    [[nodiscard]] QString deviceId() const override;
    void whenKnown(std::function<void()> then) const override;
};

} // namespace parvelo
