#pragma once

#include "kits/keychain/IKeychain.h"

#include <memory>

namespace parvelo {

/// A keychain over the items in which the SDK keeps the customer and their sign-in.
[[nodiscard]] std::shared_ptr<keychain::IKeychain> makeProductKeychain();

} // namespace parvelo
