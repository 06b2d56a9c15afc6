#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace parvelo::store {

/// A lock on one key of a lock file, which every process of the machine sees, and every other holder of this process
/// too. It goes with the object, or with its process however that ends, and leaves the file as it was.
///
/// Each key is one byte of the file's range, at a place that a digest of the key gives, so the file stays empty and
/// any number of keys share it.
class KeyLock {
public:
    /// Makes the file if need be; its folder must exist. None, without an error, when another holder has the key.
    [[nodiscard]] static Result<std::unique_ptr<KeyLock>> tryLock(const QString& path, const QByteArray& key);
    /// The same, waiting for as long as another holder has the key: only for a key that each holder keeps for a few
    /// steps of its own, none of which waits for anything unbounded. `waits` is called once, before the wait, where
    /// another holder has the key, so that whoever waits for the caller can be told.
    [[nodiscard]] static Result<std::unique_ptr<KeyLock>> lock(const QString& path, const QByteArray& key,
                                                               const std::function<void()>& waits = {});

    ~KeyLock();
    KeyLock(const KeyLock&) = delete;
    KeyLock& operator=(const KeyLock&) = delete;

private:
    explicit KeyLock(int descriptor);
    [[nodiscard]] static Result<std::unique_ptr<KeyLock>> take(const QString& path, const QByteArray& key,
                                                               bool isWaited, const std::function<void()>& waits);

    int m_descriptor;
};

} // namespace parvelo::store
