/*
 * Reads and writes through the standard `UserDefaults` at each call and keeps no state of its own.
 */
#include "kits/keychain/defaults/KeyValueStorage.h"

#include "platform/store/UserDefaults.h"

namespace parvelo::keychain {

double KeyValueStorage::double_(const QString& key) const
{
    // An absent number and a stored 0 look the same to the caller.
    return store::UserDefaults::standard()->number(key).value_or(0);
}

void KeyValueStorage::set(double value, const QString& key)
{
    store::UserDefaults::standard()->set(key, value);
}

} // namespace parvelo::keychain
