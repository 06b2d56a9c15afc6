#pragma once

#include "kits/keychain/IKeychain.h"

#include <memory>

namespace parvelo {

/// The keychain over the items in which the SDK keeps the customer and their sign-in: one for the host application in
/// the process, whose calls never wait for the keyring (see `keychain::QueuedKeychain`). A purchase loads the items it
/// reads as it starts.
[[nodiscard]] std::shared_ptr<keychain::IKeychain> makeProductKeychain();

/// Opens the host application's secrets for this process, on a background thread; it returns at once. The first opening
/// of a process, its launch, deletes the items whose removal an earlier process left to it, as a locked keyring does,
/// where the keyring now can. Until then, a keychain that reads or adds an item waits for the opening.
void openProductKeychain();

} // namespace parvelo
