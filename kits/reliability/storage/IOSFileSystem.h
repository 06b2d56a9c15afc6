/*
 * Implements the kit's `FileSystem` interface over the real disk; both overrides are const and
 * keep no state between calls.
 */
#pragma once

#include "kits/reliability/storage/FileSystem.h"

namespace parvelo::reliability {

/// The operating system's files.
class IOSFileSystem final : public FileSystem {
public:
    [[nodiscard]] bool fileExists(const QString& path) const override;
    [[nodiscard]] std::optional<QByteArray> contents(const QString& path) const override;
};

} // namespace parvelo::reliability
