#include "kits/keychain/IKeychain.h"

namespace parvelo::keychain {

Result<void, KeychainError> IKeychain::removeValues(const QStringList& keys)
{
    Result<void, KeychainError> outcome;
    for (const QString& key : keys) {
        const auto removal = removeValue(key);
        if (outcome && !removal && removal.error() != KeychainError::unknown(status::noSuchItem))
            outcome = removal;
    }
    return outcome;
}

} // namespace parvelo::keychain
