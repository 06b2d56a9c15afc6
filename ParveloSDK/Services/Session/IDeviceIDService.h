#pragma once

#include <QString>
#include <functional>

namespace parvelo {

class IDeviceIDService {
public:
    virtual ~IDeviceIDService() = default;

    /// The device's identifier as upper-case UUID text, or "_" when there is none.
    [[nodiscard]] virtual QString deviceId() const = 0;
    /// Calls `then` on the main queue once `deviceId` answers at once, without waiting for another process.
    virtual void whenKnown(std::function<void()> then) const = 0;
};

} // namespace parvelo
