#pragma once

#include "platform/core/Replaceable.h"

namespace parvelo {

/// Signs that the process runs somewhere unusual: `DeviceIntegrity::current()->isDebuggerAttached()`.
/// They are hints for fraud scoring, and easy to forge. A replacement overrides those it wants to change.
class DeviceIntegrity {
public:
    virtual ~DeviceIntegrity() = default;

    [[nodiscard]] static Replaceable<DeviceIntegrity>& current();

    /// The process has the superuser's rights.
    [[nodiscard]] virtual bool isJailbroken() const;
    [[nodiscard]] virtual bool isDebuggerAttached() const;
    /// The processor reports a hypervisor.
    [[nodiscard]] virtual bool isEmulator() const;
};

} // namespace parvelo
