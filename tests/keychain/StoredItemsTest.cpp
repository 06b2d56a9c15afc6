/*
 * Tests stored items down to the real storage, both in the memory of the process and in a desktop
 * keyring. Tests that need a keyring run their steps as launches, so that a later launch finds
 * what an earlier one left behind. inTheKeyring() looks past what the process remembers, which
 * separates an item that was deleted from one that is merely hidden. Two shared helpers check
 * replacing, removing and keeping apart, and expectTokenInNoFile() then searches the home
 * directory for the token.
 */
#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/Files.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/KeyringSession.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace parvelo::keychain {
namespace {

constexpr auto key = "_sessionKey";
constexpr auto token = "refresh-token-5f1c9e";
constexpr auto phoneKey = "_phoneKey";
constexpr auto phone = "+79001234567";

const auto noSuchItem = std::unexpected(KeychainError::unknown(-25300));

// Each call makes a new keychain over a new input. A value set through one and read through
// another therefore comes from the storage they share, not from either object.
std::shared_ptr<IKeychain> makeKeychain(const std::optional<QString>& service = {})
{
    const auto passcode = BrenmarKeychainSDK::DevicePasscodeRequirement::optional;
    return BrenmarKeychainSDK(std::make_shared<KeychainInput>(), passcode).makeKeychain({}, service);
}

/// What the keyring itself holds under the key, past every layer of the process.
Result<QByteArray, store::SecretStoreError> inTheKeyring(const QString& account)
{
    // The name holds an account and no service, which matches the items of a keychain made without
    // a service.
    return store::SecretServiceStore(HostApplication::current()->identifier()).find({.account = account});
}

const auto notInTheKeyring = std::unexpected(store::SecretStoreError::notFound);

void expectTokenInNoFile()
{
    // Hidden entries have to be included: on a Linux desktop, applications keep their data in dot
    // directories such as .local/share, which the search would otherwise pass over.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(store::readFile(files.next(), 1 << 30).value().contains(token)) << qPrintable(files.filePath());
}

// Expects no item under the key when it starts and leaves none behind, so it has to run before
// expectItemsAreKeptApart(), which does leave one.
void expectItemsAreReplacedAndRemoved()
{
    const auto keychain = makeKeychain();
    EXPECT_EQ(keychain->data(key), noSuchItem);
    EXPECT_EQ(keychain->removeValue(key), noSuchItem);

    // Each value replaces the one before. The empty array must be read back as an item with no
    // bytes, not as a missing one. The last holds zero bytes and a byte that is not valid UTF-8;
    // its length is given because a C string would end at the first zero.
    for (const QByteArray& value : {QByteArray("first"), QByteArray(), QByteArray("\0\xff\0", 3)}) {
        EXPECT_TRUE(keychain->set(value, key));
        EXPECT_EQ(makeKeychain()->data(key), value);
    }
    // The input only adds and refuses a key that is already there. That is why a keychain's set
    // removes the old item first.
    EXPECT_EQ(KeychainInput().set("another", key, {}), std::unexpected(KeychainError::unknown(-25299)));

    EXPECT_TRUE(keychain->removeValue(key));
    EXPECT_EQ(keychain->data(key), noSuchItem);
}

// Leaves the token stored under "cards" at the end. The second launch of the restart test reads
// it, and the file search needs it to be held somewhere.
void expectItemsAreKeptApart()
{
    EXPECT_TRUE(makeKeychain("cards")->set(token, key));
    EXPECT_EQ(makeKeychain("orders")->data(key), noSuchItem);
    {
        // The other identity lasts for this block, so the last check runs as the first application
        // again. If the removal inside the block had reached across, that check would find
        // nothing.
        const test::ScopedApplicationId otherApplication;
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
        EXPECT_EQ(makeKeychain()->removeValue(key), noSuchItem);
    }
    // A lookup that names no service is not narrowed by one, so it finds the item stored under
    // "cards".
    EXPECT_EQ(makeKeychain()->data(key), QByteArray(token));
}

TEST(StoredItems, LiveInMemoryWithoutASecretService)
{
    const test::ScopedApplicationId shop;
    expectItemsAreReplacedAndRemoved();
    expectItemsAreKeptApart();
    expectTokenInNoFile();
}

/// Items in a desktop keyring, reached through GIO.
using StoredItemsInAKeyring = testing::Test;

TEST_F(StoredItemsInAKeyring, SurviveARestart)
{
    const auto firstLaunch = [] {
        expectItemsAreReplacedAndRemoved();
        expectItemsAreKeptApart();
    };
    const auto secondLaunch = [] { EXPECT_EQ(makeKeychain("cards")->data(key), QByteArray(token)); };

    if (test::runLaunches(test::Keyring::unlocked, {firstLaunch, secondLaunch}))
        expectTokenInNoFile();
}

TEST_F(StoredItemsInAKeyring, ThoseHeldBeforeTheKeyringRefusesAnAddAreStillReadAndRemoved)
{
    const auto firstLaunch = [] {
        const auto keychain = makeKeychain();
        ASSERT_TRUE(keychain->set(token, key));
        ASSERT_TRUE(keychain->set(phone, phoneKey));
        // From here on the keyring refuses adds, while reads and removals still work. The two
        // items above had to be stored before it.
        const test::RefusedAdds refusing;
        // Proves that the refusal is in force. Otherwise the checks below could fail, or pass, for
        // another reason.
        ASSERT_FALSE(store::SecretServiceStore("probe").add({.account = "probe"}, "secret")) << "The keyring stores";

        // Setting removes the stored token before it adds the new one. The add is refused and the
        // value goes to memory, so the keyring ends up with neither.
        EXPECT_TRUE(keychain->set("renewed", key));
        EXPECT_EQ(inTheKeyring(key), notInTheKeyring) << "The new item is in memory, and the old one is gone";
        EXPECT_EQ(makeKeychain()->data(key), QByteArray("renewed"));
        EXPECT_EQ(makeKeychain()->data(phoneKey), QByteArray(phone));

        EXPECT_TRUE(keychain->removeValue(phoneKey));
        EXPECT_EQ(inTheKeyring(phoneKey), notInTheKeyring);
        EXPECT_EQ(keychain->data(phoneKey), noSuchItem);
        EXPECT_EQ(keychain->removeValue(phoneKey), noSuchItem);
    };
    const auto secondLaunch = [] {
        // "renewed" was held in memory alone and ended with the first launch. The old token must
        // not come back in its place.
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
        EXPECT_EQ(makeKeychain()->data(phoneKey), noSuchItem);
    };

    if (test::runLaunches(test::Keyring::unlocked, {firstLaunch, secondLaunch}))
        expectTokenInNoFile();
}

TEST_F(StoredItemsInAKeyring, ARemovalThatALockedKeyringCannotDoHoldsInLaterLaunches)
{
    const auto signedIn = [] {
        ASSERT_TRUE(makeKeychain()->set(token, key));
        test::lockKeyring();
        // The removal succeeds although the locked keyring cannot delete the item. It is kept for
        // later, and until then lookups treat the item as gone.
        EXPECT_TRUE(makeKeychain()->removeValue(key));
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
    };
    const auto reopened = [] {
        // This has to come before the first keychain of the launch, because making one starts the
        // deletions that were left over.
        ASSERT_EQ(inTheKeyring(key), QByteArray(token)) << "The locked keyring was meant to keep the item";
        const auto opened = makeKeychain();
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(inTheKeyring(key), notInTheKeyring) << "The launch did not delete it before it was looked up";
        EXPECT_EQ(opened->data(key), noSuchItem);
        // Once carried out, the kept removal must be forgotten. If it stayed, the third launch
        // would delete this new item.
        EXPECT_TRUE(makeKeychain()->set("signed in again", key));
    };
    const auto reopenedAgain = [] { EXPECT_EQ(makeKeychain()->data(key), QByteArray("signed in again")); };

    if (test::runLaunches(test::Keyring::unlocked, {signedIn, reopened, reopenedAgain}))
        expectTokenInNoFile();
}

TEST_F(StoredItemsInAKeyring, ALogoutWhileTheKeyringHasBeenLockedSinceItStartedHoldsOnceItIsUnlocked)
{
    // A keyring that its daemon found locked lists none of its items, which must not be taken for their absence.
    const auto signedIn = [] { ASSERT_TRUE(makeKeychain()->set(token, key)); };
    const auto loggedOut = [] {
        EXPECT_TRUE(makeKeychain()->removeValue(key)) << "The removal was neither done nor kept for a later launch";
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
    };
    // A launch that can only try, because the keyring is still locked, must leave the kept removal
    // in place for the next one.
    const auto launchedStillLocked = [] {
        (void)makeKeychain();
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
    };
    const auto reopenedUnlocked = [] {
        ASSERT_EQ(inTheKeyring(key), QByteArray(token)) << "The locked keyring was meant to keep the item";
        (void)makeKeychain();
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(inTheKeyring(key), notInTheKeyring);
    };

    // Nor does a removal ask the desktop to unlock it: a launch that deletes at its start would ask once for each
    // name, unasked for, and a host that exits while the question is open ends with a critical.
    using enum test::Keyring;
    if (test::runLaunches({{unlocked, signedIn},
                           {lockedSinceStart, loggedOut, false},
                           {lockedSinceStart, launchedStillLocked, false},
                           {unlocked, reopenedUnlocked}}))
        expectTokenInNoFile();
}

TEST_F(StoredItemsInAKeyring, ALaunchThatEndsWhileItsKeyringOpensOrDeletesLeavesWhatItHasNotDeletedToTheNext)
{
    // Enough that the process ends before the keyring has deleted them all.
    QStringList keys;
    for (int index = 0; index < 40; ++index)
        keys.append(QString("_leftByALogout%1").arg(index));
    const auto signedInAndOut = [&] {
        for (const QString& each : keys)
            ASSERT_TRUE(makeKeychain()->set(token, each));
        // Locking before the removals makes each of them one that is kept for a later launch
        // instead of done now.
        test::lockKeyring();
        for (const QString& each : keys)
            ASSERT_TRUE(makeKeychain()->removeValue(each));
    };
    // The process ends as soon as the test does, while its keyring is still being opened.
    const auto endsAtOnce = [] { (void)makeKeychain(); };
    // The process ends once the launch has deleted this one, while the keyring still deletes those after it.
    const auto endsOnceDeleted = [&](int index) {
        // The index is copied because the returned launch runs after this call has ended, when the
        // parameter is gone. The keys may be captured by reference, since they belong to the test.
        return [&, index] {
            (void)makeKeychain();
            // Returns as soon as this one key is gone. With index 10, for example, the keys after
            // it may still be waiting when the process ends.
            ASSERT_TRUE(test::waitUntil([&] { return inTheKeyring(keys.at(index)) == notInTheKeyring; }));
        };
    };
    const auto reopened = [&] {
        const auto keychain = makeKeychain();
        for (const QString& each : keys) {
            // There is no wait for the queue here: once the keychain has answered for a key, the
            // keyring itself must no longer hold that key.
            EXPECT_EQ(keychain->data(each), noSuchItem);
            EXPECT_EQ(inTheKeyring(each), notInTheKeyring);
        }
    };

    runLaunches(test::Keyring::unlocked, {signedInAndOut, endsAtOnce, endsAtOnce, endsOnceDeleted(0),
                                          endsOnceDeleted(10), endsOnceDeleted(20), reopened});
}

TEST_F(StoredItemsInAKeyring, OnceTheKeyringHasKeptACallerWaitingNewItemsStayInMemoryWithOneLine)
{
    const auto launch = [] {
        const test::ConsoleMessages console;
        // Held in an optional so that reset() can let the daemon run again in the middle of the
        // launch.
        std::optional<test::StoppedKeyring> stopped(std::in_place);
        // Its opening waits for the stopped daemon: the caller that gives up on it is told at once all the same.
        const auto secrets = store::SecretStore::standard();
        const auto asked = std::chrono::steady_clock::now();
        secrets->keepNewSecretsInMemory("late");
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1)) << "It waited for the opening";
        EXPECT_EQ(console.lines(), QStringList{"late"});
        stopped.reset();

        // The daemon runs again by now, but the decision to keep new items in memory stands for
        // the rest of the process.
        EXPECT_TRUE(makeKeychain()->set(token, key));
        EXPECT_EQ(makeKeychain()->data(key), QByteArray(token));
        EXPECT_EQ(inTheKeyring(key), notInTheKeyring) << "A new item went to the keyring";
        secrets->keepNewSecretsInMemory("late again");
        EXPECT_EQ(console.lines(), QStringList{"late"});
    };

    if (test::runLaunches(test::Keyring::unlocked, {launch}))
        expectTokenInNoFile();
}

using KeyringThatRefuses = testing::TestWithParam<test::Keyring>;

TEST_P(KeyringThatRefuses, LeavesItemsInMemoryForTheProcess)
{
    const auto launch = [] {
        // Shows that the keyring really takes no items. With one that did, the helpers below would
        // pass without testing the memory.
        ASSERT_FALSE(store::SecretServiceStore("probe").add({.account = "probe"}, "secret")) << "The keyring stores";
        expectItemsAreReplacedAndRemoved();
        expectItemsAreKeptApart();
    };

    if (test::runLaunches(GetParam(), {launch}))
        expectTokenInNoFile();
}

INSTANTIATE_TEST_SUITE_P(All, KeyringThatRefuses, testing::Values(test::Keyring::locked, test::Keyring::absent),
                         [](const auto& each) { return each.param == test::Keyring::locked ? "Locked" : "Absent"; });

} // namespace
} // namespace parvelo::keychain
