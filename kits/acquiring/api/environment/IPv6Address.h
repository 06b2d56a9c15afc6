#pragma once

#include "kits/acquiring/api/environment/IPAddress.h"

namespace parvelo::acquiring {

/// Its text must be a valid address, as `IPAddressFactory` makes sure.
class IPv6Address final : public IPAddress {
public:
    using IPAddress::IPAddress;

    /// With all its groups, of four digits each.
    [[nodiscard]] QString fullStringValue() const override;
};

} // namespace parvelo::acquiring
