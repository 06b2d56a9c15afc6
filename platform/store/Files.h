#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

namespace parvelo::store {

/// Makes the folder and its missing parents, open to the user alone. A folder that exists is a success; an empty path
/// is an error.
[[nodiscard]] Result<void> createDirectory(const QString& path);

/// The whole of a file of at most `maxSize` bytes. Refuses a larger one without reading it, and anything but a regular
/// file, such as a pipe or a device, without waiting for it: a file in one of the SDK's folders is outside input, and
/// each reader names the most that it ever writes there, with room to spare.
[[nodiscard]] Result<QByteArray> readFile(const QString& path, qint64 maxSize);

/// Replaces the file in one step, so that a reader or a crash finds the old content or the new, never a mix.
/// Makes the folder if need be. The file is open to the user alone.
[[nodiscard]] Result<void> writeFileAtomically(const QString& path, const QByteArray& content);

/// Syncs the file or folder at the path to the disk, where a power cut cannot lose it: a folder's sync keeps the names
/// that were made, renamed or removed in it.
[[nodiscard]] Result<void> syncToDisk(const QString& path);

} // namespace parvelo::store
