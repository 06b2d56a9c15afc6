#pragma once

namespace parvelo::keychain {

// How an item asks to be guarded. Queries carry these wishes, but the Secret Service has no counterpart for them: it
// unlocks a whole keyring at once.

/// When an item may be read.
enum class Accessibility { whenPasscodeSetThisDeviceOnly, whenUnlockedThisDeviceOnly };

/// What the user has to prove before an item is read.
enum class AccessControl { userPresence, biometry, devicePasscode };

/// One authentication of the user, which the queries that hold the same object share.
class AuthenticationContext {
public:
    virtual ~AuthenticationContext() = default;
};

} // namespace parvelo::keychain
