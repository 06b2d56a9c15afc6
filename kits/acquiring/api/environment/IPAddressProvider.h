#pragma once

#include "kits/acquiring/api/environment/IPAddress.h"

#include <memory>
#include <vector>

namespace parvelo::acquiring {

class IPAddressProvider {
public:
    /// The addresses of the running interfaces, without loopback and link-local ones; may be empty.
    [[nodiscard]] static std::vector<std::unique_ptr<IPAddress>> addresses();
};

} // namespace parvelo::acquiring
