#pragma once

#include "platform/crypto/Trust.h"

namespace parvelo::pinning {

/// Accepts a server by the root that its chain leads to, without any pin.
class ISecTrustValidator {
public:
    virtual ~ISecTrustValidator() = default;

    [[nodiscard]] virtual bool validate(const crypto::Trust& trust) const = 0;
};

} // namespace parvelo::pinning
