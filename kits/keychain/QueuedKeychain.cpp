/*
 * Puts a keychain that may block behind a copy in memory, so that callers need not wait for the
 * keyring. Changes are made in `items` at once and then carried out on a serial queue; reads
 * answer from `items` alone, which `load` fills. When work outlasts its bound, the keychain goes
 * late for good: waiting loads are answered with false and writes stay in memory, though removals
 * are still sent. The mutex guards the items, loads and lateness, and is never held during a call
 * to the wrapped keychain or a callback.
 */
#include "kits/keychain/QueuedKeychain.h"

#include "platform/core/dispatch/DispatchQueue.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::keychain {

namespace {

/// One for the process: keychains over the same keyring take turns, so that each sees the others' changes in order.
DispatchQueue keychainQueue()
{
    static const DispatchQueue queue = DispatchQueue::serial("keychain");
    return queue;
}

const auto notLoaded = std::unexpected(KeychainError::keychainUnavailable());
const auto noSuchItem = std::unexpected(KeychainError::unknown(status::noSuchItem));

} // namespace

// Shared with the queued work, which may outlive the `QueuedKeychain`. It must be owned by a
// `shared_ptr`, or `weak_from_this` gives nothing and the bound has no effect.
struct QueuedKeychain::State : std::enable_shared_from_this<State> {
    struct Item {
        std::optional<QByteArray> value;
        // Once true, a missing `value` means that the key has no item, not that it has yet to be
        // read.
        bool isKnown = false;
        /// Its write or removal failed: the keyring's item is no longer this one's.
        bool isInMemory = false;
        /// Counts the changes asked for, so that a read or write that one has overtaken is dropped.
        std::uint64_t changes = 0;
    };

    struct PendingLoad {
        // Taken out under the mutex by whichever answers first, the queued read or the deadline,
        // so that the other finds it empty and stays silent.
        std::function<void(bool inTime)> loaded;
    };

    State(std::shared_ptr<IKeychain> keychain, Seconds bound, std::function<void()> wentLate)
        : keychain(std::move(keychain))
        , bound(bound)
        , wentLate(std::move(wentLate))
    {
    }

    [[nodiscard]] bool isInMemory(const Item& item) const { return isLate || item.isInMemory; }

    /// Runs `work` on the queue, and goes late if it has not ended within the bound.
    void enqueue(std::function<void()> work)
    {
        const auto ended = std::make_shared<std::atomic<bool>>(false);
        keychainQueue().async([work = std::move(work), ended] {
            work();
            ended->store(true);
        });
        // The bound runs from the asking and so includes the wait in the queue. With a bound of 5
        // seconds, two pieces of work of 3 seconds each, asked together, make the keychain late:
        // the second ends after 6.
        DispatchQueue::global().asyncAfter(bound, [weakSelf = weak_from_this(), ended] {
            if (ended->load())
                return;
            if (const auto self = weakSelf.lock())
                self->becomeLate();
        });
    }

    void becomeLate()
    {
        std::vector<std::function<void(bool)>> answers;
        {
            const std::scoped_lock lock(mutex);
            if (isLate)
                return;
            isLate = true;
            for (auto& [key, item] : items)
                item.isKnown = true;
            for (const auto& each : std::exchange(loads, {}))
                answers.push_back(std::exchange(each->loaded, nullptr));
        }
        // Called after the lock is released, because a callback may use this keychain again and
        // the mutex is not recursive.
        for (const auto& answer : answers)
            answer(false);
        if (wentLate)
            wentLate();
    }

    void keepInMemory(const QStringList& keys)
    {
        const std::scoped_lock lock(mutex);
        for (const QString& key : keys) {
            Item& item = items[key];
            // Nothing resets this flag. The value is left alone, so a change asked for while the
            // keyring was failing is kept.
            item.isInMemory = true;
            item.isKnown = true;
        }
    }

    /// Forgets the items in memory, as a removal does at once, and gives what the keyring's removal must do after.
    void markRemoved(const QStringList& keys)
    {
        const std::scoped_lock lock(mutex);
        for (const QString& key : keys) {
            Item& item = items[key];
            // Overtakes earlier work: if a `set` was asked as change 1, the removal makes it 2,
            // and the write, still waiting, sees the difference and is skipped.
            ++item.changes;
            item.value.reset();
            item.isKnown = true;
        }
    }

    const std::shared_ptr<IKeychain> keychain;
    const Seconds bound;
    const std::function<void()> wentLate;

    mutable std::mutex mutex;
    std::map<QString, Item> items;
    bool isLate = false;
    std::vector<std::shared_ptr<PendingLoad>> loads;
};

QueuedKeychain::QueuedKeychain(std::shared_ptr<IKeychain> keychain, Seconds bound, std::function<void()> wentLate)
    : m_state(std::make_shared<State>(std::move(keychain), bound, std::move(wentLate)))
{
}

QueuedKeychain::~QueuedKeychain() = default;

Result<void, KeychainError> QueuedKeychain::set(const QByteArray& data, const QString& key)
{
    std::uint64_t asked = 0;
    {
        const std::scoped_lock lock(m_state->mutex);
        State::Item& item = m_state->items[key];
        asked = ++item.changes;
        item.value = data;
        item.isKnown = true;
        if (m_state->isInMemory(item))
            return {};
    }
    m_state->enqueue([state = m_state, data, key, asked] {
        {
            const std::scoped_lock lock(state->mutex);
            const State::Item& item = state->items[key];
            // Of two writes that are both still waiting, only the later reaches the keyring. The
            // lock ends before the write, so that `data` stays quick meanwhile.
            if (item.changes != asked || state->isInMemory(item))
                return;
        }
        if (!state->keychain->set(data, key))
            state->keepInMemory({key});
    });
    // Success means only that the change was taken in; a failed write shows nowhere but in the
    // item staying in memory.
    return {};
}

Result<QByteArray, KeychainError> QueuedKeychain::data(const QString& key) const
{
    const std::scoped_lock lock(m_state->mutex);
    const auto item = m_state->items.find(key);
    // An unread key gives `keychainUnavailable` while a load could still fill it, and `noSuchItem`
    // once late, when reads are no longer taken in.
    if (item == m_state->items.end() || !item->second.isKnown)
        return m_state->isLate ? noSuchItem : notLoaded;
    if (!item->second.value)
        return noSuchItem;
    return *item->second.value;
}

Result<void, KeychainError> QueuedKeychain::removeValue(const QString& key)
{
    m_state->markRemoved({key});
    // Runs even if a newer `set` has followed, since the work of that write comes behind it in the
    // queue.
    m_state->enqueue([state = m_state, key] {
        const auto removal = state->keychain->removeValue(key);
        if (!removal && removal.error() != KeychainError::unknown(status::noSuchItem))
            state->keepInMemory({key});
    });
    return {};
}

Result<void, KeychainError> QueuedKeychain::removeValues(const QStringList& keys)
{
    removeValues(keys, nullptr);
    return {};
}

void QueuedKeychain::removeValues(const QStringList& keys, std::function<void(const Removal&)> removed)
{
    m_state->markRemoved(keys);
    // Before its turn comes: the process may end while the calls before it wait for the keyring.
    (void)m_state->keychain->holdRemovals(keys);
    m_state->enqueue([state = m_state, keys, removed = std::move(removed)] {
        const Removal removal = state->keychain->removeValues(keys);
        // The result does not tell which key failed, so all of them are kept in memory.
        if (!removal)
            state->keepInMemory(keys);
        if (removed)
            removed(removal);
    });
}

bool QueuedKeychain::holdRemovals(const QStringList& keys)
{
    return m_state->keychain->holdRemovals(keys);
}

void QueuedKeychain::load(const QStringList& keys, std::function<void(bool inTime)> loaded)
{
    auto pending = std::make_shared<State::PendingLoad>(std::move(loaded));
    std::map<QString, std::uint64_t> asked;
    {
        const std::scoped_lock lock(m_state->mutex);
        for (const QString& key : keys) {
            const State::Item& item = m_state->items[key];
            // Records the count at the time of asking. Items that are known already are read
            // again, unless they are kept in memory.
            if (!m_state->isInMemory(item))
                asked.emplace(key, item.changes);
        }
        if (!asked.empty())
            m_state->loads.push_back(pending);
    }
    if (asked.empty()) {
        // Nothing needs the keyring, so the answer is true even when late, and it comes from
        // another queue rather than from within this call.
        DispatchQueue::global().async([pending] {
            if (pending->loaded)
                pending->loaded(true);
        });
        return;
    }

    m_state->enqueue([state = m_state, asked = std::move(asked), pending] {
        std::map<QString, std::optional<QByteArray>> read;
        for (const auto& [key, changes] : asked) {
            // A load answered as late reads no further: each read of a locked keyring asks the user again.
            if (const std::scoped_lock lock(state->mutex); !pending->loaded)
                return;
            const auto data = state->keychain->data(key);
            // Any error, a missing item among them, is taken in as no value.
            read.emplace(key, data ? std::optional(*data) : std::nullopt);
        }
        std::function<void(bool)> answer;
        {
            const std::scoped_lock lock(state->mutex);
            // Answered already, as late: what it read now would change a purchase that has gone on without it.
            if (!pending->loaded)
                return;
            for (const auto& [key, value] : read) {
                State::Item& item = state->items[key];
                // If the load was asked at change 4 and a `set` made it 5 during the read, the
                // value read is dropped and the newer one stays.
                if (item.changes == asked.at(key) && !state->isInMemory(item)) {
                    item.value = value;
                    item.isKnown = true;
                }
            }
            answer = std::exchange(pending->loaded, nullptr);
            std::erase(state->loads, pending);
        }
        answer(true);
    });
}

bool QueuedKeychain::isLate() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->isLate;
}

} // namespace parvelo::keychain
