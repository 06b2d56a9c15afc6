#pragma once

#include <QString>

namespace parvelo {

class ISDKVersionService {
public:
    virtual ~ISDKVersionService() = default;

    /// The version that requests, logs and analytics carry.
    [[nodiscard]] virtual QString sdkVersion() const = 0;
};

} // namespace parvelo
