#pragma once

#include <QString>

namespace parvelo {

class IDeviceIDService {
public:
    virtual ~IDeviceIDService() = default;

    /// The device's identifier as upper-case UUID text, or "_" when there is none.
    [[nodiscard]] virtual QString deviceId() const = 0;
};

} // namespace parvelo
