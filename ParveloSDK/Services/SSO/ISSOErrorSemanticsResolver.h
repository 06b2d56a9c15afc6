#pragma once

#include "ParveloSDK/Services/SSO/SSOError.h"

namespace parvelo {

class ISSOErrorSemanticsResolver {
public:
    virtual ~ISSOErrorSemanticsResolver() = default;

    /// Whether a refused renewal means that the customer has to sign in again.
    [[nodiscard]] virtual bool isLogoutNeeded(const SSOError& error) const = 0;
};

} // namespace parvelo
