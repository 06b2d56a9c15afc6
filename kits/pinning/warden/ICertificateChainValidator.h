#pragma once

#include "kits/pinning/list/Configuration.h"
#include "kits/pinning/warden/ChainVerdict.h"
#include "platform/net/trust/AuthChallenge.h"

namespace parvelo::pinning {

/// Checks challenges against the current list of pins. It is called from several threads.
class ICertificateChainValidator {
public:
    virtual ~ICertificateChainValidator() = default;

    virtual void setHostsAndPins(const HostsAndPins& hostsAndPins) = 0;
    [[nodiscard]] virtual ChainVerdict validate(const net::AuthChallenge& challenge) const = 0;
};

} // namespace parvelo::pinning
