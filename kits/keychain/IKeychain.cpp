/*
 * Gives the defaults for a keychain that does its work within the call: the batch removal is built
 * on `removeValue`, and callbacks run before the call returns.
 */
#include "kits/keychain/IKeychain.h"

namespace parvelo::keychain {

Result<void, KeychainError> IKeychain::removeValues(const QStringList& keys)
{
    Result<void, KeychainError> outcome;
    for (const QString& key : keys) {
        const auto removal = removeValue(key);
        // Only the first real error is kept, but the loop goes on, so the keys after it are still
        // removed.
        if (outcome && !removal && removal.error() != KeychainError::unknown(status::noSuchItem))
            outcome = removal;
    }
    return outcome;
}

void IKeychain::removeValues(const QStringList& keys, std::function<void(const Removal&)> removed)
{
    const Removal removal = removeValues(keys);
    if (removed)
        removed(removal);
}

bool IKeychain::holdRemovals(const QStringList&)
{
    return true;
}

void IKeychain::load(const QStringList&, std::function<void(bool inTime)> loaded)
{
    if (loaded)
        loaded(true);
}

} // namespace parvelo::keychain
