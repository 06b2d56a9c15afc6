#include "platform/store/secrets/FallbackSecretStore.h"

#include "platform/store/secrets/MemorySecretStore.h"

#include <QScopeGuard>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace parvelo::store {
namespace {

const SecretName name{.account = "_sessionKey"};
const auto notFound = std::unexpected(SecretStoreError::notFound);

/// A store whose adds fail as it is told; what it did add it keeps.
class RefusingStore final : public SecretStore {
public:
    Result<void, SecretStoreError> add(const SecretName& secretName, const QByteArray& secret) override
    {
        if (refusal)
            return std::unexpected(*refusal);
        return m_kept.add(secretName, secret);
    }
    Result<QByteArray, SecretStoreError> find(const SecretName& secretName) override { return m_kept.find(secretName); }
    Result<void, SecretStoreError> remove(const SecretName& secretName) override { return m_kept.remove(secretName); }

    std::optional<SecretStoreError> refusal;

private:
    MemorySecretStore m_kept;
};

struct Stores {
    std::shared_ptr<RefusingStore> preferred = std::make_shared<RefusingStore>();
    std::shared_ptr<MemorySecretStore> fallback = std::make_shared<MemorySecretStore>();
    FallbackSecretStore store{preferred, fallback, "refused"};
};

using FallbackSecretStoreTest = testing::TestWithParam<SecretStoreError>;

TEST_P(FallbackSecretStoreTest, ARefusedAddGoesToTheFallbackAndEveryLaterCallFollows)
{
    static QStringList warnings;
    warnings.clear();
    const auto record = [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); };
    const auto restore = qScopeGuard([previous = qInstallMessageHandler(record)] { qInstallMessageHandler(previous); });
    Stores stores;
    ASSERT_TRUE(stores.preferred->add({.account = "older"}, "kept before"));
    stores.preferred->refusal = GetParam();

    EXPECT_TRUE(stores.store.add(name, "token"));
    EXPECT_TRUE(stores.store.hasFallenBack());
    EXPECT_EQ(stores.fallback->find(name), QByteArray("token"));
    EXPECT_EQ(stores.store.find(name), QByteArray("token"));

    // The preferred store takes secrets again, but the process stays with the one that holds them.
    stores.preferred->refusal.reset();
    EXPECT_EQ(stores.store.find({.account = "older"}), notFound);
    EXPECT_EQ(stores.store.add(name, "again"), std::unexpected(SecretStoreError::duplicate));
    EXPECT_TRUE(stores.store.remove(name));
    EXPECT_EQ(stores.store.find(name), notFound);
    EXPECT_TRUE(stores.store.add(name, "third"));
    EXPECT_EQ(stores.preferred->find(name), notFound);
    EXPECT_EQ(stores.preferred->find({.account = "older"}), QByteArray("kept before"));

    EXPECT_EQ(warnings, QStringList{"refused"});
}

INSTANTIATE_TEST_SUITE_P(All, FallbackSecretStoreTest,
                         testing::Values(SecretStoreError::unavailable, SecretStoreError::failed));

TEST(FallbackSecretStore, KeepsToThePreferredStoreWhileItStores)
{
    Stores stores;
    EXPECT_TRUE(stores.store.add(name, "token"));
    EXPECT_EQ(stores.store.add(name, "token"), std::unexpected(SecretStoreError::duplicate));
    EXPECT_EQ(stores.preferred->find(name), QByteArray("token"));
    EXPECT_EQ(stores.fallback->find(name), notFound);
    EXPECT_TRUE(stores.store.remove(name));
    EXPECT_EQ(stores.store.remove(name), notFound);
    EXPECT_FALSE(stores.store.hasFallenBack());
}

} // namespace
} // namespace parvelo::store
