#pragma once

#include "ParveloSDK/Services/Session/IDeviceIDProvider.h"

#include <functional>

namespace parvelo {

/// The identifier of the device that the process runs on. Its file takes a lock that another process of the
/// application may hold, so it is read, or made, once for each application id in the process, on a background queue;
/// every later call answers from memory.
class DeviceIDProvider final : public IDeviceIDProvider {
public:
    /// Begins the read in the background, unless it has begun.
    static void load();
    /// Calls `then` on a later turn of the main queue once the identifier is known, after which `deviceId` answers at
    /// once.
    static void whenKnown(std::function<void()> then);

    /// Waits for the read where it still runs, or makes it here where no background thread has begun it.
    [[nodiscard]] std::optional<QString> deviceId() const override;
};

} // namespace parvelo
