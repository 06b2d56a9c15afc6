/*
 * Describes an error by its kind's number, so reordering `Kind` changes the codes, and adds the
 * status for `unknown` alone.
 */
#include "kits/keychain/KeychainError.h"

#include <utility>

namespace parvelo::keychain {

ErrorInfo KeychainError::errorInfo() const
{
    ErrorInfo info{.domain = "KeychainError", .code = std::to_underlying(kind)};
    if (kind == Kind::unknown)
        info.userInfo.insert("status", status);
    return info;
}

} // namespace parvelo::keychain
