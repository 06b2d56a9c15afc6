#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo::reliability {

/// What the kit's file-based caches read the disk through.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    [[nodiscard]] virtual bool fileExists(const QString& path) const = 0;
    /// Nothing if the file cannot be opened, or is larger than any that the kit writes.
    [[nodiscard]] virtual std::optional<QByteArray> contents(const QString& path) const = 0;
};

} // namespace parvelo::reliability
