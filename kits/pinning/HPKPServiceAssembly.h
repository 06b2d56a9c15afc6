#pragma once

#include "kits/pinning/HPKPServiceConfiguration.h"
#include "kits/pinning/HTTPPublicKeyPinningService.h"

#include <memory>

namespace parvelo::pinning {

class HPKPServiceAssembly {
public:
    /// The service checks no pins until its `makePinWarden()` has found a list.
    [[nodiscard]] static std::shared_ptr<HTTPPublicKeyPinningService>
    build(const HPKPServiceConfiguration& configuration);
};

} // namespace parvelo::pinning
