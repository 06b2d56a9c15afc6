/*
 * Runs a TombstonedSecretStore over an in-memory keyring that can be made to refuse deletions, and
 * checks that a removed secret stays hidden until it is really gone. The tests add secrets, lock
 * the keyring and remove them, then ask again through new stores made by launch(), which stand for
 * later processes. What callers are told is read through the store, while what is still kept is
 * read straight from `keyring->kept`.
 */
#include "platform/store/secrets/TombstonedSecretStore.h"

#include "platform/store/Files.h"
#include "platform/store/secrets/MemorySecretStore.h"

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <utility>

namespace parvelo::store {
namespace {

const SecretName token{.account = "_sessionKey"};
// An unexpected value compares with a result of any value type, so this one serves for every
// failed find below.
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
        // Called before `locked` is looked at, so a removal can be held up here whether or not it
        // will succeed.
        if (beforeRemove)
            beforeRemove();
        // Only a secret that is there is refused: the removal of an absent name goes on to `kept`
        // even while locked.
        if (locked && kept.find(name))
            return std::unexpected(SecretStoreError::failed);
        return kept.remove(name);
    }

    bool locked = false;
    MemorySecretStore kept;
    /// Runs first in each removal, as the wait for a keyring's answer.
    std::function<void()> beforeRemove;
};

class TombstonedSecretStoreTest : public testing::Test {
protected:
    /// A store of a process over the same keyring and defaults.
    [[nodiscard]] TombstonedSecretStore launch() const
    {
        // Each store gets a UserDefaults object of its own, so it learns of an earlier removal by
        // way of the file at `path`. The keyring object is shared.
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

    // The removal succeeds although the keyring still holds the secret, because a record of it was
    // written to the defaults.
    EXPECT_TRUE(store.remove(token));
    EXPECT_EQ(keyring->kept.find(token), QByteArray("refresh-token"));
    // The record may name the secret but must not hold its content.
    EXPECT_FALSE(readFile(path, 1 << 20).value().contains("refresh-token"));
    EXPECT_EQ(store.find(token), notFound);
    EXPECT_EQ(launch().find(token), notFound);
    // The old secret has to go before a new one takes its name, so an add fails for as long as the
    // deletion does.
    EXPECT_EQ(launch().add(token, "next"), std::unexpected(SecretStoreError::failed));
    EXPECT_TRUE(launch().remove(token));

    keyring->locked = false;
    TombstonedSecretStore later = launch();
    EXPECT_EQ(later.find(token), notFound);
    // Nothing has asked for a removal since the unlocking: the new store finished the old one by
    // itself.
    EXPECT_EQ(keyring->kept.find(token), notFound);
    EXPECT_TRUE(later.add(token, "next"));
    EXPECT_EQ(launch().find(token), QByteArray("next"));
    // With nothing left to delete, the record itself is taken out of the file.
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
    // No find comes between the unlocking and this call, so the deletion of both secrets is its
    // work alone.
    launch().deleteUndeleted();
    EXPECT_EQ(keyring->kept.find(token), notFound);
    EXPECT_EQ(keyring->kept.find(phone), notFound);
    EXPECT_FALSE(UserDefaults(path).value("com.parvelo.sdk.undeletedSecrets").isValid());
}

TEST_F(TombstonedSecretStoreTest, AnUndeletedSecretHidesOnlyNamesThatMayMatchIt)
{
    const SecretName cards{.account = "_key", .service = "cards"};
    TombstonedSecretStore store = launch();
    // Each secret is the text of its own service, or "token" without one, so the finds below show
    // which entry answered.
    for (const SecretName& each : {cards, SecretName{.account = "_key", .service = "orders"}, token})
        ASSERT_TRUE(store.add(each, each.service.value_or("token").toUtf8()));
    keyring->locked = true;
    ASSERT_TRUE(store.remove(cards));

    EXPECT_EQ(store.find(cards), notFound);
    // A name without a service could match the entry of any service, so the undeleted "cards"
    // hides it too.
    EXPECT_EQ(store.find({.account = "_key"}), notFound) << "It may be the one that was removed";
    EXPECT_EQ(store.find({.account = "_key", .service = "orders"}), QByteArray("orders"));
    EXPECT_EQ(store.find(token), QByteArray("token"));
}

TEST_F(TombstonedSecretStoreTest, ARemovalHeldWhileTheStoreDeletesIsHeldAtOnceAndOutlastsThatDeletion)
{
    const SecretName phone{.account = "_phoneKey"};
    TombstonedSecretStore store = launch();
    for (const SecretName& each : {token, phone})
        ASSERT_TRUE(store.add(each, "secret"));
    keyring->locked = true;
    ASSERT_TRUE(store.remove(token));
    keyring->locked = false;

    std::promise<void> deleting;
    std::promise<void> answered;
    // The future is shared because std::function needs a callable that can be copied. Only the
    // first removal signals and waits: a second set_value() on the promise would throw.
    keyring->beforeRemove = [&, answer = answered.get_future().share(), isFirst = true]() mutable {
        if (!std::exchange(isFirst, false))
            return;
        deleting.set_value();
        answer.wait_for(std::chrono::seconds(10));
    };
    std::thread launching([&store] { store.deleteUndeleted(); });
    ASSERT_EQ(deleting.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    // The deletion now waits inside the keyring for up to ten seconds, so a hold that had to wait
    // for it would take longer than the one second allowed.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(store.holdRemovals({phone}));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1)) << "It waited for the deletion";
    // The answer comes before the join, which would otherwise last until the wait in the keyring
    // runs out.
    answered.set_value();
    launching.join();

    EXPECT_EQ(keyring->kept.find(token), notFound);
    EXPECT_EQ(keyring->kept.find(phone), QByteArray("secret")) << "Only held: its removal is still to come";
    EXPECT_EQ(launch().find(phone), notFound) << "The deletion under way dropped the removal held meanwhile";
    launch().deleteUndeleted();
    EXPECT_EQ(keyring->kept.find(phone), notFound);
}

TEST_F(TombstonedSecretStoreTest, ARemovalThatNeitherTheStoreNorTheDefaultsCanKeepFails)
{
    // A regular file at `path` makes "defaults" below it impossible to create, so no record can be
    // written.
    ASSERT_TRUE(writeFileAtomically(path, "a file in the folder's place"));
    TombstonedSecretStore store(keyring, std::make_shared<UserDefaults>(path + "/defaults"));
    ASSERT_TRUE(keyring->add(token, "refresh-token"));
    keyring->locked = true;

    EXPECT_EQ(store.remove(token), std::unexpected(SecretStoreError::failed));
}

} // namespace
} // namespace parvelo::store
