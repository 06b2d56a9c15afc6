#include "platform/store/secrets/TombstonedSecretStore.h"

#include "platform/store/Files.h"
#include "platform/store/secrets/MemorySecretStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace parvelo::store {
namespace {

const SecretName token{.account = "_sessionKey"};
const auto notFound = std::unexpected(SecretStoreError::notFound);

/// A store that cannot delete while it is locked, as a locked keyring cannot. Reads and adds work throughout, so that
/// only the record of the removal keeps its secret away.
class LockableStore final : public SecretStore {
public:
    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override
    {
        return kept.add(name, secret);
    }
    Result<QByteArray, SecretStoreError> find(const SecretName& name) override { return kept.find(name); }
    Result<void, SecretStoreError> remove(const SecretName& name) override
    {
        if (locked && kept.find(name))
            return std::unexpected(SecretStoreError::failed);
        return kept.remove(name);
    }

    bool locked = false;
    MemorySecretStore kept;
};

class TombstonedSecretStoreTest : public testing::Test {
protected:
    /// A store of a process over the same keyring and defaults.
    [[nodiscard]] TombstonedSecretStore launch() const
    {
        return TombstonedSecretStore(keyring, std::make_shared<UserDefaults>(path));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("defaults");
    std::shared_ptr<LockableStore> keyring = std::make_shared<LockableStore>();
};

TEST_F(TombstonedSecretStoreTest, ASecretThatCouldNotBeDeletedIsReadByNoLaterProcessAndGoesOnceItCan)
{
    TombstonedSecretStore store = launch();
    ASSERT_TRUE(store.add(token, "refresh-token"));
    keyring->locked = true;

    EXPECT_TRUE(store.remove(token));
    EXPECT_EQ(keyring->kept.find(token), QByteArray("refresh-token"));
    EXPECT_FALSE(readFile(path, 1 << 20).value().contains("refresh-token"));
    EXPECT_EQ(store.find(token), notFound);
    EXPECT_EQ(launch().find(token), notFound);
    EXPECT_EQ(launch().add(token, "next"), std::unexpected(SecretStoreError::failed));
    EXPECT_TRUE(launch().remove(token));

    keyring->locked = false;
    TombstonedSecretStore later = launch();
    EXPECT_EQ(later.find(token), notFound);
    EXPECT_EQ(keyring->kept.find(token), notFound);
    EXPECT_TRUE(later.add(token, "next"));
    EXPECT_EQ(launch().find(token), QByteArray("next"));
    EXPECT_FALSE(UserDefaults(path).value("com.parvelo.sdk.undeletedSecrets").isValid());
}

TEST_F(TombstonedSecretStoreTest, ALaterProcessDeletesWhatWasLeftWithoutLookingItUp)
{
    const SecretName phone{.account = "_phoneKey"};
    TombstonedSecretStore store = launch();
    for (const SecretName& each : {token, phone})
        ASSERT_TRUE(store.add(each, "secret"));
    keyring->locked = true;
    ASSERT_TRUE(store.remove(token));
    ASSERT_TRUE(store.remove(phone));

    launch().deleteUndeleted();
    EXPECT_EQ(keyring->kept.find(phone), QByteArray("secret"));
    EXPECT_EQ(launch().find(phone), notFound) << "A launch with the store locked forgot the removal";

    keyring->locked = false;
    launch().deleteUndeleted();
    EXPECT_EQ(keyring->kept.find(token), notFound);
    EXPECT_EQ(keyring->kept.find(phone), notFound);
    EXPECT_FALSE(UserDefaults(path).value("com.parvelo.sdk.undeletedSecrets").isValid());
}

TEST_F(TombstonedSecretStoreTest, AnUndeletedSecretHidesOnlyNamesThatMayMatchIt)
{
    const SecretName cards{.account = "_key", .service = "cards"};
    TombstonedSecretStore store = launch();
    for (const SecretName& each : {cards, SecretName{.account = "_key", .service = "orders"}, token})
        ASSERT_TRUE(store.add(each, each.service.value_or("token").toUtf8()));
    keyring->locked = true;
    ASSERT_TRUE(store.remove(cards));

    EXPECT_EQ(store.find(cards), notFound);
    EXPECT_EQ(store.find({.account = "_key"}), notFound) << "It may be the one that was removed";
    EXPECT_EQ(store.find({.account = "_key", .service = "orders"}), QByteArray("orders"));
    EXPECT_EQ(store.find(token), QByteArray("token"));
}

TEST_F(TombstonedSecretStoreTest, ARemovalThatNeitherTheStoreNorTheDefaultsCanKeepFails)
{
    ASSERT_TRUE(writeFileAtomically(path, "a file in the folder's place"));
    TombstonedSecretStore store(keyring, std::make_shared<UserDefaults>(path + "/defaults"));
    ASSERT_TRUE(keyring->add(token, "refresh-token"));
    keyring->locked = true;

    EXPECT_EQ(store.remove(token), std::unexpected(SecretStoreError::failed));
}

} // namespace
} // namespace parvelo::store
