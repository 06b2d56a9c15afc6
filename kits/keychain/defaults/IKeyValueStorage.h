#pragma once

#include <QString>

namespace parvelo::keychain {

/// Numbers that outlive the process and are no secret.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    /// 0 when the key has no value, or one that is not a number.
    [[nodiscard]] virtual double double_(const QString& key) const = 0;

    virtual void set(double value, const QString& key) = 0;
};

} // namespace parvelo::keychain
