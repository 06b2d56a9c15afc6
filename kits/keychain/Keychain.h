#pragma once

#include "kits/keychain/IKeychain.h"
#include "kits/keychain/IKeychainInput.h"
#include "kits/keychain/options/KeychainOption.h"
#include "kits/keychain/options/KeychainQuery.h"

#include <memory>

namespace parvelo::keychain {

/// A keychain that applies fixed options to each kind of operation. It caches nothing, so keychains with the same
/// options see the same items.
class Keychain final : public IKeychain {
public:
    Keychain(std::shared_ptr<IKeychainInput> input, KeychainOptions writingOptions, KeychainOptions readingOptions,
             KeychainOptions removingOptions);

    /// Of two options that set the same attribute, the later wins.
    [[nodiscard]] static KeychainQuery baseQuery(const KeychainOptions& options);

    Result<void, KeychainError> set(const QByteArray& data, const QString& key) override;
    Result<QByteArray, KeychainError> data(const QString& key) const override;
    Result<void, KeychainError> removeValue(const QString& key) override;
    using IKeychain::removeValues;
    Result<void, KeychainError> removeValues(const QStringList& keys) override;
    bool holdRemovals(const QStringList& keys) override;

private:
    const std::shared_ptr<IKeychainInput> m_input;
    const KeychainOptions m_writingOptions;
    const KeychainOptions m_readingOptions;
    const KeychainOptions m_removingOptions;
};

} // namespace parvelo::keychain
