#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"

#include "platform/core/encoding/Utf8.h"

#include <mutex>

namespace parvelo {

namespace {

constexpr char refreshTokenKey[] = "_ezgwtxlZjmaplndjdvWbj";
constexpr char phoneNumberKey[] = "_dkjccffCgmjvOicgycUub";
constexpr char ssoIdKey[] = "_parveloSsoIdKey";

/// One lock for the process: the storages of all flows, and of a logout, share the same items.
std::unique_lock<std::recursive_mutex> lockItems()
{
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

} // namespace

SSOCredentialStorage::SSOCredentialStorage(std::shared_ptr<keychain::IKeychain> keychain)
    : m_keychain(std::move(keychain))
{
}

std::optional<QString> SSOCredentialStorage::credentials() const
{
    return read(refreshTokenKey);
}

std::optional<QString> SSOCredentialStorage::phoneNumber() const
{
    return read(phoneNumberKey);
}

std::optional<QString> SSOCredentialStorage::ssoId() const
{
    return read(ssoIdKey);
}

void SSOCredentialStorage::setCredentials(const std::optional<QString>& refreshToken)
{
    write(refreshTokenKey, refreshToken);
}

void SSOCredentialStorage::setPhoneNumber(const std::optional<QString>& phoneNumber)
{
    write(phoneNumberKey, phoneNumber);
}

void SSOCredentialStorage::setSsoId(const std::optional<QString>& ssoId)
{
    write(ssoIdKey, ssoId);
}

void SSOCredentialStorage::storeRenewal(const QString& sentRefreshToken, const SSOTokenResponse& response)
{
    const auto lock = lockItems();
    if (credentials() == sentRefreshToken) {
        setCredentials(response.refreshToken);
        setSsoId(response.ssoId());
    }
}

void SSOCredentialStorage::clear()
{
    (void)forget();
}

Result<void, keychain::KeychainError> SSOCredentialStorage::forget()
{
    const auto lock = lockItems();
    const auto token = remove(refreshTokenKey);
    const auto phone = remove(phoneNumberKey);
    const auto ssoId = remove(ssoIdKey);
    if (!token || m_itemsInMemory) {
        m_itemsInMemory.emplace();
    }
    for (const auto& removal : {token, phone, ssoId}) {
        if (!removal)
            return removal;
    }
    return {};
}

bool SSOCredentialStorage::hasUndeletedCredentials() const
{
    const auto lock = lockItems();
    return m_itemsInMemory.has_value();
}

std::optional<QString> SSOCredentialStorage::read(const QString& key) const
{
    const auto lock = lockItems();
    if (m_itemsInMemory) {
        const auto item = m_itemsInMemory->find(key);
        return item == m_itemsInMemory->end() ? std::nullopt : item->second;
    }
    const auto data = m_keychain->data(key);
    return data ? decodeUtf8(*data) : std::nullopt;
}

void SSOCredentialStorage::write(const QString& key, const std::optional<QString>& text)
{
    const auto lock = lockItems();
    if (m_itemsInMemory) {
        m_itemsInMemory->insert_or_assign(key, text);
        return;
    }
    (void)remove(key);
    if (text) {
        m_keychain->set(text->toUtf8(), key);
    }
}

Result<void, keychain::KeychainError> SSOCredentialStorage::remove(const QString& key)
{
    const auto removal = m_keychain->removeValue(key);
    if (!removal && removal.error() == keychain::KeychainError::unknown(keychain::status::noSuchItem))
        return {};
    return removal;
}

} // namespace parvelo
