#include "ParveloSDK/Services/Session/CustomerIdStorage.h"

#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"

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

void CustomerIdStorage::checkCustomerId()
{
    const QByteArray customerId = m_customerId.toUtf8();
    if (m_keychain->data(customerIdKey) == customerId) {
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

QString CustomerIdStorage::keychainKey()
{
    return customerIdKey;
}

} // namespace parvelo
