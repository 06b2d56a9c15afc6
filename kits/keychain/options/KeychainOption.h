#pragma once

#include "kits/keychain/options/GroupIdentifier.h"
#include "kits/keychain/options/ItemProtection.h"
#include "kits/keychain/options/TeamIdentifier.h"

#include <QString>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace parvelo::keychain {

namespace option {

/// The access group "<team>.<group>".
struct Group {
    TeamIdentifier team;
    GroupIdentifier group;
};

struct AccessControl {
    keychain::AccessControl control;
};

struct AccessibleAttribute {
    Accessibility accessibility;
};

struct Biometry {
    /// Called anew for every query.
    std::function<std::shared_ptr<AuthenticationContext>()> makeContext;
};

/// What the user is told when asked to authenticate.
struct BiometryUsagePurpose {
    QString text;
};

struct Service {
    QString name;
};

} // namespace option

/// Sets one attribute of a `KeychainQuery`.
using KeychainOption = std::variant<option::Group, option::AccessControl, option::AccessibleAttribute, option::Biometry,
                                    option::BiometryUsagePurpose, option::Service>;

using KeychainOptions = std::vector<KeychainOption>;

} // namespace parvelo::keychain
