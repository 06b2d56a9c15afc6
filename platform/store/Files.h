#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

namespace parvelo::store {

/// Makes the folder and its missing parents, open to the user alone. A folder that exists is a success; an empty path
/// is an error.
[[nodiscard]] Result<void> createDirectory(const QString& path);

/// Refuses anything but a regular file, such as a pipe or a device, without waiting for it.
[[nodiscard]] Result<QByteArray> readFile(const QString& path);

/// As above, and refuses a file of more than `maxSize` bytes without reading it whole.
[[nodiscard]] Result<QByteArray> readFile(const QString& path, qint64 maxSize);

/// Replaces the file in one step, so that a reader or a crash finds the old content or the new, never a mix.
/// Makes the folder if need be. The file is open to the user alone.
[[nodiscard]] Result<void> writeFileAtomically(const QString& path, const QByteArray& content);

} // namespace parvelo::store
