#pragma once

#include <QString>

#include <optional>

namespace parvelo {

class IDeviceIDProvider {
public:
    virtual ~IDeviceIDProvider() = default;

    /// The device's identifier as upper-case UUID text, with no placeholder for a missing one.
    [[nodiscard]] virtual std::optional<QString> deviceId() const = 0;
};

} // namespace parvelo
