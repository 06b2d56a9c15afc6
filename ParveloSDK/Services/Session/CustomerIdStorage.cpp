#include "ParveloSDK/Services/Session/CustomerIdStorage.h"

#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <algorithm>
#include <cstdint>

namespace parvelo {

namespace {

constexpr char customerIdKey[] = "_ejmwrcsKnlqhqjnEo";

} // namespace

CustomerIdStorage::CustomerIdStorage(const ParveloPaymentConfiguration& globalConfig,
                                     std::shared_ptr<ISessionManager> sessionManager,
                                     std::shared_ptr<keychain::IKeychain> keychain)
    : m_customerId(globalConfig.customer.id)
    , m_sessionManager(std::move(sessionManager))
    , m_keychain(std::move(keychain))
{
}

void CustomerIdStorage::checkCustomerId(std::function<void()> checked)
{
    auto compareAndGoOn = ifAlive(weak_from_this(), [this, checked](bool isLoadedInTime) {
        compare(isLoadedInTime);
        if (checked)
            checked();
    });
    m_keychain->load(SSOCredentialStorage::keychainKeys() << customerIdKey, onMainQueue(std::move(compareAndGoOn)));
}

void CustomerIdStorage::compare(bool isLoadedInTime)
{
    const QByteArray customerId = m_customerId.toUtf8();
    const auto recorded = m_keychain->data(customerIdKey);
    if (recorded == customerId) {
        return;
    }
    if (!isLoadedInTime && !recorded && !holdsASession()) {
        // The keyring was not read in time, and memory holds nobody's session: nothing of the keyring is dropped for an
        // id that could not be read, and the id in memory ties what this process signs in to this customer.
        m_keychain->set(customerId, customerIdKey);
        return;
    }
    m_sessionManager->signingQueue().sync([this] { m_sessionManager->reset(); });
    const auto storage = m_sessionManager->ssoAuthService()->ssoCredentialsStorage();
    // After the reset's own forgetting: a logout from now on wins over the record.
    const std::uint64_t forgettings = storage->forgettings();
    m_keychain->removeValue(customerIdKey);
    // Recording the id beside a token that could not be deleted would hand that session to this customer.
    if (!storage->hasUndeletedCredentials()) {
        (void)SSOCredentialStorage::writeUnlessForgottenSince(forgettings,
                                                              [&] { m_keychain->set(customerId, customerIdKey); });
    }
}

bool CustomerIdStorage::holdsASession() const
{
    return std::ranges::any_of(SSOCredentialStorage::keychainKeys(),
                               [this](const QString& key) { return m_keychain->data(key).has_value(); });
}

QString CustomerIdStorage::keychainKey()
{
    return customerIdKey;
}

} // namespace parvelo
