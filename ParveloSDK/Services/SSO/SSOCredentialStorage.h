#pragma once

#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "kits/keychain/IKeychain.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace parvelo {

/// Keeps the sign-in in the keychain. If a cleared session cannot be deleted there, the keychain is
/// left alone from then on and a new sign-in lasts only as long as this object. So does the answer to a request that
/// was sent before the process forgot the sign-in: a logout wins over every answer that comes after it.
class SSOCredentialStorage final : public ISSOCredentialStorage {
public:
    explicit SSOCredentialStorage(std::shared_ptr<keychain::IKeychain> keychain);

    [[nodiscard]] std::optional<QString> credentials() const override;
    [[nodiscard]] std::optional<QString> phoneNumber() const override;
    [[nodiscard]] std::optional<QString> ssoId() const override;

    void setCredentials(const std::optional<QString>& refreshToken) override;
    void setPhoneNumber(const std::optional<QString>& phoneNumber) override;
    void setSsoId(const std::optional<QString>& ssoId) override;

    [[nodiscard]] std::uint64_t forgettings() const override;
    bool storeSignIn(const SSOTokenResponse& response, const QString& phoneNumber, std::uint64_t forgettings) override;
    void storeRenewal(const QString& sentRefreshToken, const SSOTokenResponse& response,
                      std::uint64_t forgettings) override;
    void clear() override;
    [[nodiscard]] bool hasUndeletedCredentials() const override;

    using Removal = keychain::IKeychain::Removal;

    /// Clears as `clear` does, with the keychain's items of `otherKeys` in the same removal, and tells `removed` the
    /// first error of the keychain on removing an item, unless it was that the item was missing, once the keychain has
    /// removed them: from the keychain's queue where it has one. The sign-in is forgotten in this process at once.
    void forget(const QStringList& otherKeys = {}, std::function<void(const Removal&)> removed = nullptr);

    /// The keychain's items of a sign-in, which a purchase loads as it starts.
    [[nodiscard]] static QStringList keychainKeys();

    /// Writes with `write` unless the sign-in has been forgotten since the count `forgettings` gave, under the lock
    /// that forgetting takes, so that it never comes between the look and the write. True if it wrote.
    static bool writeUnlessForgottenSince(std::uint64_t forgettings, const std::function<void()>& write);

private:
    using Items = std::map<QString, std::optional<QString>>;

    [[nodiscard]] std::optional<QString> read(const QString& key) const;
    void write(const QString& key, const std::optional<QString>& text);
    /// Succeeds if the item is gone afterwards.
    Result<void, keychain::KeychainError> remove(const QString& key);

    std::shared_ptr<keychain::IKeychain> m_keychain;
    /// From the first answer that comes after a forgetting, keeps the sign-in in memory in place of the keychain. True
    /// if nothing has been forgotten since the count `forgettings` gave. Under the items' lock.
    bool keepInMemoryIfForgottenSince(std::uint64_t forgettings);

    /// Takes the keychain's place while that holds a token that must not be used, or once a sign-in that a logout
    /// forgot has been answered.
    std::optional<Items> m_itemsInMemory;
};

} // namespace parvelo
