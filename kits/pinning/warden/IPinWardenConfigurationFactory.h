/*
 * Declares the step that turns a list of hosts and pins into the configuration a PinWarden is
 * built from.
 */
#pragma once

#include "kits/pinning/list/Configuration.h"
#include "kits/pinning/warden/PinWarden.h"

namespace parvelo::pinning {

class IPinWardenConfigurationFactory {
public:
    virtual ~IPinWardenConfigurationFactory() = default;

    [[nodiscard]] virtual PinWardenConfiguration makeConfiguration(const HostsAndPins& payloads) const = 0;
};

} // namespace parvelo::pinning
