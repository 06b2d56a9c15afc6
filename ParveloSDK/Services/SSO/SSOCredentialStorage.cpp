#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"

#include "platform/core/encoding/Utf8.h"

#include <atomic>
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

/// The process's count of forgettings, under the items' lock.
std::uint64_t forgettingsOfTheProcess = 0;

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

std::uint64_t SSOCredentialStorage::forgettings() const
{
    const auto lock = lockItems();
    return forgettingsOfTheProcess;
}

bool SSOCredentialStorage::storeSignIn(const SSOTokenResponse& response, const QString& phoneNumber,
                                       std::uint64_t forgettings)
{
    const auto lock = lockItems();
    const bool isCurrent = keepInMemoryIfForgottenSince(forgettings);
    setCredentials(response.refreshToken);
    setPhoneNumber(phoneNumber);
    setSsoId(response.ssoId());
    return isCurrent;
}

void SSOCredentialStorage::storeRenewal(const QString& sentRefreshToken, const SSOTokenResponse& response,
                                        std::uint64_t forgettings)
{
    const auto lock = lockItems();
    if (credentials() != sentRefreshToken)
        return;
    (void)keepInMemoryIfForgottenSince(forgettings);
    setCredentials(response.refreshToken);
    setSsoId(response.ssoId());
}

bool SSOCredentialStorage::keepInMemoryIfForgottenSince(std::uint64_t forgettings)
{
    if (forgettings == forgettingsOfTheProcess)
        return true;
    // The purchase that sent the request may go on with its answer, but no later one finds it.
    if (!m_itemsInMemory)
        m_itemsInMemory.emplace();
    return false;
}

bool SSOCredentialStorage::writeUnlessForgottenSince(std::uint64_t forgettings, const std::function<void()>& write)
{
    const auto lock = lockItems();
    if (forgettings != forgettingsOfTheProcess)
        return false;
    write();
    return true;
}

void SSOCredentialStorage::clear()
{
    forget();
}

void SSOCredentialStorage::forget(const QStringList& otherKeys, std::function<void(const Removal&)> removed)
{
    const auto lock = lockItems();
    // Before the keychain is asked: a write that waits for the lock, or an answer still on its way, belongs to the
    // sign-in that goes now.
    ++forgettingsOfTheProcess;
    // In one removal, which a keyring that outlasts the process holds from its start: a process killed halfway leaves
    // the rest to the next launch. A keychain that runs it later keeps what it cannot delete from reads by itself.
    const auto failedAtOnce = std::make_shared<std::atomic<bool>>(false);
    m_keychain->removeValues(keychainKeys() + otherKeys, [failedAtOnce, removed](const Removal& removal) {
        if (!removal)
            failedAtOnce->store(true);
        if (removed)
            removed(removal);
    });
    if (failedAtOnce->load() || m_itemsInMemory) {
        m_itemsInMemory.emplace();
    }
}

QStringList SSOCredentialStorage::keychainKeys()
{
    return {refreshTokenKey, phoneNumberKey, ssoIdKey};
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
