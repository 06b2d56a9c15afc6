#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/SSO/SSOAuthService.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/SSOErrorSemanticsResolver.h"
#include "ParveloSDK/Services/Session/CustomerIdStorage.h"
#include "ParveloSDK/Services/Session/SessionManager.h"
#include "kits/keychain/QueuedKeychain.h"
#include "platform/core/DeveloperLog.h"
#include "tests/services/session/SessionDoubles.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

constexpr char refreshTokenKey[] = "_ezgwtxlZjmaplndjdvWbj";
constexpr char customerIdKey[] = "_ejmwrcsKnlqhqjnEo";

/// A keychain whose calls wait while it is held, as a keyring's do while the desktop asks the user, and for a while
/// at most, so that a caller that waits for it is seen to wait.
class HeldKeychain final : public keychain::IKeychain {
public:
    using KeychainError = keychain::KeychainError;

    explicit HeldKeychain(std::shared_ptr<BreakableKeychain> items)
        : m_items(std::move(items))
    {
    }

    Result<void, KeychainError> set(const QByteArray& data, const QString& key) override
    {
        waitForRelease();
        return m_items->set(data, key);
    }
    Result<QByteArray, KeychainError> data(const QString& key) const override
    {
        waitForRelease();
        return m_items->data(key);
    }
    Result<void, KeychainError> removeValue(const QString& key) override
    {
        waitForRelease();
        return m_items->removeValue(key);
    }

    void hold()
    {
        const std::scoped_lock lock(m_mutex);
        m_isHeld = true;
    }
    void release()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_isHeld = false;
        }
        m_released.notify_all();
    }

private:
    void waitForRelease() const
    {
        std::unique_lock lock(m_mutex);
        m_released.wait_for(lock, 5s, [this] { return !m_isHeld; });
    }

    const std::shared_ptr<BreakableKeychain> m_items;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_released;
    bool m_isHeld = false;
};

/// The check of the customer that each purchase starts with, over the product's kind of keychain, on the real clock.
class CustomerCheckTest : public testing::Test {
protected:
    CustomerCheckTest()
    {
        const auto auth = std::make_shared<SSOAuthService>(std::make_shared<ManualTokenEndpoint>(), storage,
                                                           std::make_shared<SSOErrorSemanticsResolver>(), log);
        manager = std::make_shared<SessionManager>(std::make_shared<NetworkingService>(nullptr), auth,
                                                   std::make_shared<UserIdRecorder>(), log);
    }

    void checkCustomer(const QString& id)
    {
        bool isChecked = false;
        const auto customer =
            std::make_shared<CustomerIdStorage>(ParveloPaymentConfiguration{.customer = {.id = id}}, manager, queued);
        customer->checkCustomerId([&isChecked] { isChecked = true; });
        ASSERT_TRUE(waitUntil([&] { return isChecked; }));
    }

    ScopedApplicationId application;
    ConsoleMessages console;
    std::shared_ptr<BreakableKeychain> items = std::make_shared<BreakableKeychain>();
    std::shared_ptr<HeldKeychain> keyring = std::make_shared<HeldKeychain>(items);
    std::shared_ptr<keychain::QueuedKeychain> queued = std::make_shared<keychain::QueuedKeychain>(
        keyring, 300ms, [] { qCWarning(developerLog, "the keyring is late"); });
    std::shared_ptr<SSOCredentialStorage> storage = std::make_shared<SSOCredentialStorage>(queued);
    std::shared_ptr<LogJournal> log = std::make_shared<LogJournal>();
    std::shared_ptr<SessionManager> manager;
};

TEST_F(CustomerCheckTest, AKeyringLateToAnswerKeepsItsSessionAndTheCustomerStartsSignedOut)
{
    items->items = {{refreshTokenKey, "refresh-anna"}, {customerIdKey, "anna"}};
    keyring->hold();
    checkCustomer("anna");
    EXPECT_EQ(storage->credentials(), std::nullopt) << "A session that the keyring did not give in time was used";
    EXPECT_EQ(console.lines(), QStringList("the keyring is late"));

    keyring->release();
    ASSERT_TRUE(waitUntilQueuesIdle());
    EXPECT_EQ(items->items[refreshTokenKey], "refresh-anna") << "The session was dropped for an id that was not read";
    checkCustomer("anna");
    EXPECT_EQ(storage->credentials(), std::nullopt);
}

TEST_F(CustomerCheckTest, ASessionInMemoryGoesForAnotherCustomerWhenTheKeyringIsLate)
{
    items->items = {{refreshTokenKey, "refresh-anna"}, {customerIdKey, "anna"}};
    checkCustomer("anna");
    ASSERT_EQ(storage->credentials(), "refresh-anna");

    keyring->hold();
    checkCustomer("boris");
    EXPECT_EQ(storage->credentials(), std::nullopt) << "Anna's session passed to Boris";
    EXPECT_EQ(queued->data(customerIdKey), QByteArray("boris"));
    keyring->release();
    ASSERT_TRUE(waitUntilQueuesIdle());
    EXPECT_FALSE(items->items.contains(refreshTokenKey)) << "Anna's session stayed in the keyring";
}

} // namespace
} // namespace parvelo::test
