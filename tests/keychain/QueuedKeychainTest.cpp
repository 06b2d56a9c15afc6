/*
 * Tests a keychain that answers from memory at once and passes its work to a slower keyring on a
 * queue. The fake keyring blocks reads, writes and removals between ask() and answer(), and logs
 * each one as it gets through, which shows what reached it and in what order. A typical test
 * blocks it, makes calls, checks what memory answers, and then calls answerAndSettle() before it
 * looks at the keyring itself. The fixture gives the keychain a bound of one second and a warning
 * to log.
 */
#include "kits/keychain/QueuedKeychain.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Wait.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace parvelo::keychain {
namespace {

using namespace std::chrono_literals;

constexpr auto warning = "the keyring is late";
const auto noSuchItem = std::unexpected(KeychainError::unknown(status::noSuchItem));

/// A keyring that, while it is asking, holds every call as a desktop's question holds it until someone answers. It
/// answers by itself after a while, so that a caller that waits for it is seen to wait instead of hanging the test.
class AskingKeyring final : public IKeychain {
public:
    Result<void, KeychainError> set(const QByteArray& data, const QString& key) override
    {
        std::unique_lock lock(m_mutex);
        // Waiting releases the mutex, so ask(), answer() and the inspecting methods still work
        // while a call is held. The log entry comes after the wait, so a call that is still held
        // is not in the log.
        waitForAnAnswer(lock);
        calls << "set " + key + "=" + QString::fromUtf8(data);
        // A refused add is logged but changes nothing, so an older value under the key stays
        // readable.
        if (refusesAdds)
            return std::unexpected(KeychainError::unknown(status::ioFailure));
        m_items[key] = data;
        return {};
    }

    Result<QByteArray, KeychainError> data(const QString& key) const override
    {
        std::unique_lock lock(m_mutex);
        waitForAnAnswer(lock);
        calls << "read " + key;
        const auto item = m_items.find(key);
        if (item == m_items.end())
            return noSuchItem;
        return item->second;
    }

    Result<void, KeychainError> removeValue(const QString& key) override
    {
        std::unique_lock lock(m_mutex);
        waitForAnAnswer(lock);
        calls << "remove " + key;
        // erase() returns the number of items removed, 0 or 1, so a missing key gives the error.
        return m_items.erase(key) ? Result<void, KeychainError>() : noSuchItem;
    }

    // Unlike the other calls of the interface, this one does not wait for an answer. The keychain
    // can therefore make it at once, even while the keyring is asking.
    bool holdRemovals(const QStringList& keys) override
    {
        const std::scoped_lock lock(m_mutex);
        held << keys;
        return true;
    }

    void ask()
    {
        const std::scoped_lock lock(m_mutex);
        m_isAsking = true;
    }

    void answer()
    {
        {
            // The flag changes under the mutex, so a waiter cannot miss it between its check and
            // its sleep. The lock is released before the notification so that a woken thread can
            // take it straight away.
            const std::scoped_lock lock(m_mutex);
            m_isAsking = false;
        }
        m_answered.notify_all();
    }

    /// What the keyring holds, past the keychain's memory.
    std::optional<QByteArray> item(const QString& key) const
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_items.find(key);
        return found == m_items.end() ? std::nullopt : std::optional(found->second);
    }

    QStringList callsMade() const
    {
        const std::scoped_lock lock(m_mutex);
        return calls;
    }

    QStringList heldRemovals() const
    {
        const std::scoped_lock lock(m_mutex);
        return held;
    }

    // Set this while no queued call can run: the test writes it without the mutex that set() holds
    // when it reads it.
    bool refusesAdds = false;

private:
    void waitForAnAnswer(std::unique_lock<std::mutex>& lock) const
    {
        // Returns at once when nothing is being asked. After five seconds the call goes on even if
        // nobody has answered. That is longer than the limits the tests measure against, so a
        // caller that waited here exceeds them.
        m_answered.wait_for(lock, 5s, [this] { return !m_isAsking; });
    }

    // The mutex, the condition and the log are mutable because data() is const and yet has to
    // lock, wait and log.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_answered;
    bool m_isAsking = false;
    std::map<QString, QByteArray> m_items;
    mutable QStringList calls;
    QStringList held;
};

class QueuedKeychainTest : public testing::Test {
protected:
    /// Waits, with the main loop running, until `load` answers; none if it has not within the patience.
    std::optional<bool> loadAndWait(const QStringList& keys)
    {
        // Holds -1 for no answer yet, 0 for late and 1 for in time. It is shared with the callback
        // because a load may answer after this method has given up and returned, when a reference
        // to a local would dangle.
        const auto answer = std::make_shared<std::atomic<int>>(-1);
        keychain.load(keys, [answer](bool inTime) { answer->store(inTime ? 1 : 0); });
        if (!test::waitUntil([&] { return answer->load() >= 0; }))
            return std::nullopt;
        return answer->load() == 1;
    }

    /// Lets the keyring answer, and waits until the keychain's queue has ended what it was asked.
    void answerAndSettle()
    {
        // The answer has to come first: the queue cannot become idle while a call is held, except
        // by the keyring's own timeout.
        keyring->answer();
        ASSERT_TRUE(waitUntilQueuesIdle());
    }

    test::ConsoleMessages console;
    // Declared between the console and the keychain: the keychain is built from it and destroyed
    // before it, and the console is already capturing when a warning can be logged.
    std::shared_ptr<AskingKeyring> keyring = std::make_shared<AskingKeyring>();
    QueuedKeychain keychain{keyring, 1s, [] { qCWarning(developerLog, "%s", warning); }};
};

TEST_F(QueuedKeychainTest, NoCallWaitsWhileTheKeyringAsksAndEachIsAnsweredFromMemory)
{
    keyring->ask();
    const auto asked = std::chrono::steady_clock::now();
    // A key that was neither loaded nor written is unknown to memory, so the answer is that the
    // keychain is unavailable, not that the item is missing. After the removal below, the absence
    // of "phone" is known and gives the other error.
    EXPECT_EQ(keychain.data("token"), std::unexpected(KeychainError::keychainUnavailable())) << "Nothing was loaded";
    EXPECT_TRUE(keychain.set("first", "token"));
    EXPECT_EQ(keychain.data("token"), QByteArray("first"));
    EXPECT_TRUE(keychain.set("phone-number", "phone"));
    EXPECT_TRUE(keychain.removeValue("phone"));
    EXPECT_EQ(keychain.data("phone"), noSuchItem);
    EXPECT_TRUE(keychain.removeValues({"id"}));
    keychain.load({"token", "id"}, [](bool) {});
    // The limit lies below both the keychain's bound of one second and the keyring's five, so
    // waiting for either would show.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 200ms) << "A call waited for the keyring";

    answerAndSettle();
    EXPECT_EQ(keyring->item("token"), QByteArray("first"));
    EXPECT_EQ(keyring->item("phone"), std::nullopt);
    // The first write was already with the keyring when the others queued up. The write of "phone"
    // was still waiting when its removal came, so the removal replaces it. The load reads last,
    // "id" before "token", although it named them the other way round.
    EXPECT_EQ(keyring->callsMade(),
              QStringList({"set token=first", "remove phone", "remove id", "read id", "read token"}));
}

TEST_F(QueuedKeychainTest, ALoadReadsWhatTheKeyringHoldsAfterEveryEarlierCallAndKeepsLaterChanges)
{
    ASSERT_TRUE(keychain.set("written", "token"));
    // Written past the keychain, so only a load can bring this value into its memory.
    ASSERT_TRUE(keyring->set("another process's", "phone"));
    EXPECT_EQ(loadAndWait({"token", "phone", "missing"}), true);
    EXPECT_EQ(keychain.data("token"), QByteArray("written"));
    EXPECT_EQ(keychain.data("phone"), QByteArray("another process's"));
    EXPECT_EQ(keychain.data("missing"), noSuchItem);

    // A change asked while the load waits its turn stands over what the load then reads.
    keyring->ask();
    std::atomic<bool> isLoaded = false;
    keychain.load({"token", "phone"}, [&isLoaded](bool) { isLoaded = true; });
    ASSERT_TRUE(keychain.set("renewed", "token"));
    ASSERT_TRUE(keychain.removeValue("phone"));
    answerAndSettle();
    EXPECT_TRUE(isLoaded);
    EXPECT_EQ(keychain.data("token"), QByteArray("renewed"));
    EXPECT_EQ(keychain.data("phone"), noSuchItem);
}

TEST_F(QueuedKeychainTest, ARemovalHoldsAtOnceAndAWriteThatItOvertookIsNeverMade)
{
    // Waiting here puts a stored item in the keyring, so that the removal below has something to
    // delete as well as writes to overtake.
    ASSERT_TRUE(keychain.set("signed in", "token"));
    ASSERT_TRUE(waitUntilQueuesIdle());

    keyring->ask();
    // The first call takes the queue and waits for the answer; the writes after it wait their turn.
    ASSERT_TRUE(keychain.set("renewed", "ssoId"));
    ASSERT_TRUE(keychain.set("renewed", "phone"));
    ASSERT_TRUE(keychain.set("renewed", "token"));
    ASSERT_TRUE(keychain.set("renewed again", "token"));
    std::optional<IKeychain::Removal> removal;
    keychain.removeValues({"token", "phone"}, [&removal](const IKeychain::Removal& outcome) { removal = outcome; });
    EXPECT_EQ(keyring->heldRemovals(), QStringList({"token", "phone"})) << "The removal was held only in its turn";
    EXPECT_EQ(keychain.data("token"), noSuchItem);
    EXPECT_FALSE(removal) << "Told before it ran";

    answerAndSettle();
    // The write of "phone" was dropped, so the keyring answers its removal with "no such item".
    // The outcome still equals a default one: an item that was already absent does not count as a
    // failed removal.
    EXPECT_EQ(removal, IKeychain::Removal()) << "The removal was lost";
    EXPECT_EQ(keyring->item("token"), std::nullopt);
    EXPECT_EQ(keyring->item("phone"), std::nullopt);
    EXPECT_EQ(keyring->item("ssoId"), QByteArray("renewed"));
    EXPECT_EQ(keyring->callsMade(),
              QStringList({"set token=signed in", "set ssoId=renewed", "remove token", "remove phone"}))
        << "A write that a later one or the removal replaced was made";
}

TEST_F(QueuedKeychainTest, AKeyringThatHasNotAnsweredWithinTheBoundLeavesEverythingInMemoryWithOneWarning)
{
    ASSERT_TRUE(keyring->set("stored", "token"));
    keyring->ask();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(loadAndWait({"token", "phone"}), false);
    // Three seconds lie between the keychain's bound of one and the keyring's own answer after
    // five, so the limit tells which of the two ended the load.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s) << "The load was answered only by the keyring";
    EXPECT_TRUE(keychain.isLate());
    // The load that gave up has settled the key as absent. Without any load the same call would
    // say that the keychain is unavailable.
    EXPECT_EQ(keychain.data("token"), noSuchItem) << "What the late load read reached the purchase";

    ASSERT_TRUE(keychain.set("signed in later", "phone"));
    EXPECT_EQ(keychain.data("phone"), QByteArray("signed in later"));
    EXPECT_EQ(loadAndWait({"phone"}), true) << "Memory holds what is known";
    // Removals go to the keyring even after the bound, unlike writes: an item left there would be
    // found again later.
    ASSERT_TRUE(keychain.removeValues({"token"}));
    answerAndSettle();

    // The read of "phone" was already under way when the bound passed, so it completes. The read
    // of "token" had not begun and is dropped.
    EXPECT_EQ(keyring->callsMade(), QStringList({"set token=stored", "read phone", "remove token"}))
        << "A write after the bound went to the keyring, or the late load read on";
    EXPECT_EQ(keyring->item("phone"), std::nullopt);
    EXPECT_EQ(keyring->item("token"), std::nullopt) << "A removal after the bound stayed in memory";
    EXPECT_EQ(keychain.data("phone"), QByteArray("signed in later"));
    EXPECT_EQ(console.lines(), QStringList(warning));
}

TEST_F(QueuedKeychainTest, AnItemThatTheKeyringRefusedStaysInMemoryOverLaterLoads)
{
    ASSERT_TRUE(keyring->set("old", "token"));
    keyring->refusesAdds = true;
    ASSERT_TRUE(keychain.set("new", "token"));
    EXPECT_EQ(loadAndWait({"token"}), true);
    // The keyring still holds "old", and the load finds it there. The refused value has to win, or
    // the load would undo a set that reported success.
    EXPECT_EQ(keychain.data("token"), QByteArray("new"));
    // A refusal is an answer, so it neither marks the keyring as late nor logs the warning.
    EXPECT_FALSE(keychain.isLate());
    EXPECT_TRUE(console.lines().isEmpty());
}

} // namespace
} // namespace parvelo::keychain
