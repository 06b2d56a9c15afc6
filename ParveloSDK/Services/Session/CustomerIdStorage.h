#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Services/Session/ICustomerIdStorage.h"
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "kits/keychain/IKeychain.h"

#include <QString>
#include <memory>

namespace parvelo {

class CustomerIdStorage final : public ICustomerIdStorage, public std::enable_shared_from_this<CustomerIdStorage> {
public:
    CustomerIdStorage(const ParveloPaymentConfiguration& globalConfig, std::shared_ptr<ISessionManager> sessionManager,
                      std::shared_ptr<keychain::IKeychain> keychain);

    void checkCustomerId(std::function<void()> checked) override;

    /// The keychain's item that records the customer, which a logout removes with the sign-in, so that the next check
    /// drops whatever session it finds.
    [[nodiscard]] static QString keychainKey();

private:
    /// On the main thread, once the keychain has loaded or has given up in time.
    void compare(bool isLoadedInTime);
    /// Whether the keychain gives any item of a sign-in.
    [[nodiscard]] bool holdsASession() const;

    QString m_customerId;
    std::shared_ptr<ISessionManager> m_sessionManager;
    std::shared_ptr<keychain::IKeychain> m_keychain;
};

} // namespace parvelo
