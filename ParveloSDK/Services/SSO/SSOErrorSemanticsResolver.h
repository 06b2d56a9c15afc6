#pragma once

#include "ParveloSDK/Services/SSO/ISSOErrorSemanticsResolver.h"

namespace parvelo {

class SSOErrorSemanticsResolver final : public ISSOErrorSemanticsResolver {
public:
    [[nodiscard]] bool isLogoutNeeded(const SSOError& error) const override;
};

} // namespace parvelo
