#pragma once

#include "ParveloSDK/Storage/FileManagerError.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo {

namespace FileManager {

/// The host application's folder for the SDK's files, created if it is missing.
[[nodiscard]] Result<QString, FileManagerError> sdkSupportDirectory();

[[nodiscard]] Result<void, FileManagerError> createDirectoryIfNeeded(const QString& path);

} // namespace FileManager

} // namespace parvelo
