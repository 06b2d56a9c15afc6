#pragma once

#include "kits/pinning/trust/SecTrustListValidator.h"

#include <memory>
#include <utility>

namespace parvelo::pinning {

/// Accepts a chain that verifies up to one particular root.
class SecTrustValidator final : public SecTrustListValidator {
public:
    SecTrustValidator(std::shared_ptr<ICertificateEncoder> certificateEncoder,
                      std::shared_ptr<ILocalCertificateProvider> certificateProvider)
        : SecTrustListValidator(std::move(certificateEncoder), {std::move(certificateProvider)})
    {
    }
};

} // namespace parvelo::pinning
