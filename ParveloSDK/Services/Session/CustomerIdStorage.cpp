#include "ParveloSDK/Services/Session/CustomerIdStorage.h"

#include "ParveloSDK/Services/SSO/ISSOAuthService.h"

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
    m_keychain->removeValue(customerIdKey);
    // Recording the id beside a token that could not be deleted would hand that session to this customer.
    if (!m_sessionManager->ssoAuthService()->ssoCredentialsStorage()->hasUndeletedCredentials()) {
        m_keychain->set(customerId, customerIdKey);
    }
}

Result<void, keychain::KeychainError> CustomerIdStorage::forget(keychain::IKeychain& keychain)
{
    const auto removal = keychain.removeValue(customerIdKey);
    if (!removal && removal.error() == keychain::KeychainError::unknown(keychain::status::noSuchItem))
        return {};
    return removal;
}

} // namespace parvelo
