/*
 * Returns the text unchanged as the full form, since a dotted address has nothing to expand.
 */
#pragma once

#include "kits/acquiring/api/environment/IPAddress.h"

namespace parvelo::acquiring {

class IPv4Address final : public IPAddress {
public:
    using IPAddress::IPAddress;

    [[nodiscard]] QString fullStringValue() const override { return stringValue(); }
};

} // namespace parvelo::acquiring
