/*
 * Builds the batch removal from single steps, for inputs that have no batch call of their own.
 */
#include "kits/keychain/IKeychainInput.h"

namespace parvelo::keychain {

Result<void, KeychainError> IKeychainInput::removeValues(const QStringList& keys, const KeychainQuery& query)
{
    Result<void, KeychainError> outcome;
    for (const QString& key : keys) {
        const auto removal = removeValue(key, query);
        // If three keys give `noSuchItem`, `ioFailure` and `duplicateItem`, all three are tried
        // and `ioFailure` is returned.
        if (outcome && !removal && removal.error() != KeychainError::unknown(status::noSuchItem))
            outcome = removal;
    }
    return outcome;
}

bool IKeychainInput::holdRemovals(const QStringList&, const KeychainQuery&)
{
    return true;
}

} // namespace parvelo::keychain
