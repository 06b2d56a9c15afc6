#pragma once

#include "kits/keychain/IKeychain.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <memory>

namespace parvelo::keychain {

/// A keychain whose calls never wait for the keyring, which may first have the desktop ask the user to make or unlock
/// it, for as long as nobody answers. Each call of the keychain below runs on the keychains' own queue, one at a time
/// and in the order asked, so that a write and a later removal of a key keep their order; what this keychain has
/// loaded, set or removed is answered from memory at once. A write that a later write or removal of its key has
/// replaced before its turn is not made. A key that has been neither loaded nor changed gives `keychainUnavailable`.
///
/// A call that has not ended within `bound` makes the keychain keep every item in memory for the rest of its life, as
/// it does an item whose write or removal failed: the loads that wait are answered with what memory holds, and then
/// `wentLate` is called, once, on a background thread, for the owner to tell the console and to have the keyring's
/// store keep new secrets in memory as well, so that the late call's own failure, when the question behind it is
/// dismissed, is not told a second time. Removals still go to the keyring, and hold from the moment they are asked;
/// the late call itself still ends as the keyring answers, and a write that it then makes stands.
class QueuedKeychain final : public IKeychain {
public:
    QueuedKeychain(std::shared_ptr<IKeychain> keychain, Seconds bound, std::function<void()> wentLate);
    ~QueuedKeychain() override;

    Result<void, KeychainError> set(const QByteArray& data, const QString& key) override;
    Result<QByteArray, KeychainError> data(const QString& key) const override;
    Result<void, KeychainError> removeValue(const QString& key) override;
    Result<void, KeychainError> removeValues(const QStringList& keys) override;
    void removeValues(const QStringList& keys, std::function<void(const Removal&)> removed) override;
    bool holdRemovals(const QStringList& keys) override;
    /// Reads the keys afresh, after every call asked before, so that another process's items are seen. What a change
    /// asked for meanwhile set stays. `loaded` is called from a background thread, never before this returns.
    void load(const QStringList& keys, std::function<void(bool inTime)> loaded) override;

    /// True once a call has outlasted the bound.
    [[nodiscard]] bool isLate() const;

private:
    struct State;

    std::shared_ptr<State> m_state;
};

} // namespace parvelo::keychain
