#include "ParveloSDK/Services/SSO/SSOErrorSemanticsResolver.h"

namespace parvelo {

bool SSOErrorSemanticsResolver::isLogoutNeeded(const SSOError& error) const
{
    if (error.type.kind != SSOErrorType::Kind::invalidGrant) {
        return false;
    }
    if (error.type.attemptsLeft) {
        return *error.type.attemptsLeft == 0;
    }
    return error.needNewAuth.value_or(false);
}

} // namespace parvelo
