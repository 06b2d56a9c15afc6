#pragma once

#include "kits/keychain/defaults/IKeyValueStorage.h"

namespace parvelo::keychain {

/// Keeps its numbers in the host application's user defaults. Usable from any thread.
class KeyValueStorage final : public IKeyValueStorage {
public:
    double double_(const QString& key) const override;
    void set(double value, const QString& key) override;
};

} // namespace parvelo::keychain
