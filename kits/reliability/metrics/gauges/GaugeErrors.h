/*
 * Declares what the collectors log when a figure cannot be read: for each collector an enum of
 * codes, the names of those codes, and an error class that takes a code through its inherited
 * constructors.
 */
#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class RAMUsageCollectorErrorCode { ramGaugeFailed };
enum class FileSystemUsageCollectorErrorCode {
    failedToCalculateMainDirSize,
    failedToCalculateTempDirSize,
    // Logged for the application's own path, not for a folder of its data.
    failedToCalculateDirSize
};

[[nodiscard]] WireNames<RAMUsageCollectorErrorCode> wireNames(RAMUsageCollectorErrorCode);
[[nodiscard]] WireNames<FileSystemUsageCollectorErrorCode> wireNames(FileSystemUsageCollectorErrorCode);

class RAMUsageCollectorError final : public BaseError<RAMUsageCollectorErrorCode> {
public:
    using BaseError::BaseError;
};

class FileSystemUsageCollectorError final : public BaseError<FileSystemUsageCollectorErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
