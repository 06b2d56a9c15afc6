#pragma once

#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "kits/keychain/IKeychain.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace parvelo {

/// Keeps the sign-in in the keychain. If a cleared session cannot be deleted there, the keychain is
/// left alone from then on and a new sign-in lasts only as long as this object.
class SSOCredentialStorage final : public ISSOCredentialStorage {
public:
    explicit SSOCredentialStorage(std::shared_ptr<keychain::IKeychain> keychain);

    [[nodiscard]] std::optional<QString> credentials() const override;
    [[nodiscard]] std::optional<QString> phoneNumber() const override;
    [[nodiscard]] std::optional<QString> ssoId() const override;

    void setCredentials(const std::optional<QString>& refreshToken) override;
    void setPhoneNumber(const std::optional<QString>& phoneNumber) override;
    void setSsoId(const std::optional<QString>& ssoId) override;

    void storeRenewal(const QString& sentRefreshToken, const SSOTokenResponse& response) override;
    void clear() override;
    [[nodiscard]] bool hasUndeletedCredentials() const override;

    /// Clears as `clear` does, and gives the first error of the keychain on removing an item, unless it was that the
    /// item was missing.
    Result<void, keychain::KeychainError> forget();

private:
    using Items = std::map<QString, std::optional<QString>>;

    [[nodiscard]] std::optional<QString> read(const QString& key) const;
    void write(const QString& key, const std::optional<QString>& text);
    /// Succeeds if the item is gone afterwards.
    Result<void, keychain::KeychainError> remove(const QString& key);

    std::shared_ptr<keychain::IKeychain> m_keychain;
    /// Takes the keychain's place while that holds a token that must not be used.
    std::optional<Items> m_itemsInMemory;
};

} // namespace parvelo
