#pragma once

#include "kits/keychain/options/ItemProtection.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::keychain {

/// The attributes of an operation beside its key. A read or a removal that leaves one out matches items with any value.
struct KeychainQuery {
    std::optional<QString> accessGroup;
    std::optional<AccessControl> accessControl;
    std::optional<Accessibility> accessibility;
    std::shared_ptr<AuthenticationContext> authenticationContext;
    std::optional<QString> operationPrompt;
    std::optional<QString> service;

    bool operator==(const KeychainQuery&) const = default;
};

} // namespace parvelo::keychain
