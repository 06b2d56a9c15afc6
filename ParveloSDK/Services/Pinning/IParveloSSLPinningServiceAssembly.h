#pragma once

#include "kits/pinning/IHTTPPublicKeyPinningService.h"

#include <memory>

namespace parvelo {

class IParveloSSLPinningServiceAssembly {
public:
    virtual ~IParveloSSLPinningServiceAssembly() = default;

    /// The first call builds the service and starts its download of the pins; later ones give the same service.
    [[nodiscard]] virtual std::shared_ptr<pinning::IHTTPPublicKeyPinningService> httpPublicKeyPinningService() = 0;
};

} // namespace parvelo
