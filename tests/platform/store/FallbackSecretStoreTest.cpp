/*
 * Checks a store that writes secrets to a preferred store until that one refuses an add or is
 * declared late, and from then on to a fallback in memory. A RefusingStore plays the keyring and
 * fails on demand, while the tests look into both stores directly to see where a secret landed.
 * Captured console lines show that the switch is reported once, with the text of whichever cause
 * came first.
 */
#include "platform/store/secrets/FallbackSecretStore.h"

#include "platform/store/secrets/MemorySecretStore.h"
#include "tests/support/ConsoleMessages.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace parvelo::store {
namespace {

const SecretName name{.account = "_sessionKey"};
const SecretName older{.account = "_phoneKey"};
// A result equals one of these only if it failed with that very error.
const auto notFound = std::unexpected(SecretStoreError::notFound);
const auto duplicate = std::unexpected(SecretStoreError::duplicate);

/// A store whose adds and removals fail as it is told; what it did add it keeps.
class RefusingStore final : public SecretStore {
public:
    // The hook runs before the refusal is read, so the store under test can change state while its
    // add is still in progress. A refused add keeps nothing.
    Result<void, SecretStoreError> add(const SecretName& secretName, const QByteArray& secret) override
    {
        // Emptied before it is called, so an add made from within the hook would not run it again.
        if (whileAdding)
            std::exchange(whileAdding, nullptr)();
        if (refusal)
            return std::unexpected(*refusal);
        return m_kept.add(secretName, secret);
    }
    Result<QByteArray, SecretStoreError> find(const SecretName& secretName) override { return m_kept.find(secretName); }
    Result<void, SecretStoreError> remove(const SecretName& secretName) override
    {
        // A failed removal leaves the secret where it was.
        if (removalFailure)
            return std::unexpected(*removalFailure);
        return m_kept.remove(secretName);
    }

    std::optional<SecretStoreError> refusal;
    std::optional<SecretStoreError> removalFailure;
    /// Runs once inside the next add, before it answers: what happens while the keyring holds the add.
    std::function<void()> whileAdding;

private:
    MemorySecretStore m_kept;
};

// The two stores are declared before the one under test, whose initializer takes them. The text is
// the line expected on the console at the first refusal.
struct Stores {
    std::shared_ptr<RefusingStore> preferred = std::make_shared<RefusingStore>();
    std::shared_ptr<MemorySecretStore> fallback = std::make_shared<MemorySecretStore>();
    FallbackSecretStore store{preferred, fallback, "refused"};
};

using FallbackSecretStoreTest = testing::TestWithParam<SecretStoreError>;

TEST_P(FallbackSecretStoreTest, AfterARefusedAddNewSecretsStayInTheFallbackAndOldOnesAreStillReadAndRemoved)
{
    const test::ConsoleMessages console;
    Stores stores;
    ASSERT_TRUE(stores.preferred->add(older, "kept before"));
    ASSERT_TRUE(stores.preferred->add(name, "replaced"));
    stores.preferred->refusal = GetParam();

    // The refusal concerns adds alone, so this removal works. It takes the old value out of the
    // preferred store, and the token found afterwards can come from the fallback alone.
    ASSERT_TRUE(stores.store.remove(name));
    EXPECT_TRUE(stores.store.add(name, "token"));
    EXPECT_TRUE(stores.store.hasFallenBack());
    EXPECT_EQ(stores.fallback->find(name), QByteArray("token"));
    EXPECT_EQ(stores.store.find(name), QByteArray("token"));
    EXPECT_EQ(stores.store.find(older), QByteArray("kept before"));

    // The preferred store takes secrets again, but new ones stay where the process keeps them.
    stores.preferred->refusal.reset();
    // By now name is in the fallback and older in the preferred store. Either place makes an add a
    // duplicate, so a new secret cannot hide an old one.
    EXPECT_EQ(stores.store.add(name, "again"), duplicate);
    EXPECT_EQ(stores.store.add(older, "hides the old one"), duplicate);
    EXPECT_EQ(stores.store.find(older), QByteArray("kept before"));
    const SecretName third{.account = "_ssoIdKey"};
    EXPECT_TRUE(stores.store.add(third, "third"));
    EXPECT_EQ(stores.preferred->find(third), notFound);

    // Covers both places: older is removed from the preferred store, the other two from the
    // fallback. A second removal finds nothing in either.
    for (const SecretName& each : {name, older, third}) {
        EXPECT_TRUE(stores.store.remove(each));
        EXPECT_EQ(stores.store.find(each), notFound);
        EXPECT_EQ(stores.store.remove(each), notFound);
        EXPECT_EQ(stores.preferred->find(each), notFound);
    }

    // One line in all, although a second secret went to the fallback after the switch.
    EXPECT_EQ(console.lines(), QStringList{"refused"});
}

INSTANTIATE_TEST_SUITE_P(All, FallbackSecretStoreTest,
                         testing::Values(SecretStoreError::unavailable, SecretStoreError::failed));

TEST(FallbackSecretStore, KeepsToThePreferredStoreWhileItStores)
{
    Stores stores;
    EXPECT_TRUE(stores.store.add(name, "token"));
    EXPECT_EQ(stores.store.add(name, "token"), duplicate);
    EXPECT_EQ(stores.preferred->find(name), QByteArray("token"));
    // Nothing is copied to the fallback as long as the preferred store takes the secret.
    EXPECT_EQ(stores.fallback->find(name), notFound);
    EXPECT_TRUE(stores.store.remove(name));
    EXPECT_EQ(stores.store.remove(name), notFound);
    EXPECT_FALSE(stores.store.hasFallenBack());
}

TEST(FallbackSecretStore, ARemovalThatThePreferredStoreFailsIsAFailureOnceFallenBack)
{
    Stores stores;
    ASSERT_TRUE(stores.preferred->add(older, "kept before"));
    stores.preferred->refusal = SecretStoreError::unavailable;
    ASSERT_TRUE(stores.store.add(name, "token"));
    stores.preferred->removalFailure = SecretStoreError::failed;

    // The token was in the fallback alone and is gone from there, as the next line shows. The call
    // still reports the failure, since the preferred store could not confirm that it holds no
    // secret of this name.
    EXPECT_EQ(stores.store.remove(name), std::unexpected(SecretStoreError::failed));
    EXPECT_EQ(stores.fallback->find(name), notFound);
    EXPECT_EQ(stores.store.remove(older), std::unexpected(SecretStoreError::failed));
}

/// The caller has stopped waiting for an add that the keyring holds; the keyring then answers it as the row says.
class LateAddTest : public testing::TestWithParam<std::optional<SecretStoreError>> {};

TEST_P(LateAddTest, TheLateLineIsTheOnlyOneAndAnAddTheKeyringTakesLateStands)
{
    const test::ConsoleMessages console;
    Stores stores;
    // Without a value the keyring takes the add in the end; otherwise it refuses with that error.
    stores.preferred->refusal = GetParam();
    // Calls back into the store from inside its own add, on the same thread. Holding an ordinary
    // mutex across the call to the preferred store would therefore deadlock here.
    stores.preferred->whileAdding = [&stores] { stores.store.keepNewSecretsInMemory("late"); };

    EXPECT_TRUE(stores.store.add(name, "token"));
    EXPECT_TRUE(stores.store.hasFallenBack());
    EXPECT_EQ(stores.store.find(name), QByteArray("token"));
    // Exactly one store ends up with the token. For nullopt it is the preferred one, although the
    // switch to memory has already happened; for locked, as for the other errors, it is the
    // fallback.
    EXPECT_EQ(stores.preferred->find(name).has_value(), !GetParam())
        << "The keyring's late answer was not the one kept";
    EXPECT_EQ(stores.fallback->find(name).has_value(), GetParam().has_value());

    // Later secrets stay in memory, whatever the keyring would now do with them.
    stores.preferred->refusal.reset();
    EXPECT_TRUE(stores.store.add(older, "later"));
    EXPECT_EQ(stores.preferred->find(older), notFound);
    // The refusal came after the switch, so the line "refused" must not follow.
    EXPECT_EQ(console.lines(), QStringList{"late"});
}

INSTANTIATE_TEST_SUITE_P(All, LateAddTest,
                         testing::Values(std::nullopt, SecretStoreError::failed, SecretStoreError::unavailable,
                                         SecretStoreError::locked),
                         [](const auto& each) {
                             // The names must be unique and made of letters, digits or
                             // underscores. The default branch serves locked alone, so a further
                             // error added to the values needs a case of its own, or two tests
                             // would be called Locked.
                             if (!each.param)
                                 return std::string("Taken");
                             switch (*each.param) {
                             case SecretStoreError::failed: return std::string("Dismissed");
                             case SecretStoreError::unavailable: return std::string("Unavailable");
                             default: return std::string("Locked");
                             }
                         });

TEST(FallbackSecretStore, AKeyringLateAfterItHasRefusedAddsNoSecondLine)
{
    const test::ConsoleMessages console;
    Stores stores;
    stores.preferred->refusal = SecretStoreError::failed;
    ASSERT_TRUE(stores.store.add(name, "token"));
    // The reverse order of the test above: the refusal has already made the switch and written its
    // line, so being late is no longer news.
    stores.store.keepNewSecretsInMemory("late");
    EXPECT_EQ(console.lines(), QStringList{"refused"});
}

} // namespace
} // namespace parvelo::store
