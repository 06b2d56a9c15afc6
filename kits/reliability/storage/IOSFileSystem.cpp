#include "kits/reliability/storage/IOSFileSystem.h"

#include "platform/store/Files.h"

#include <QFileInfo>

namespace parvelo::reliability {

namespace {

/// The kit's caches hold lists of toggles, of kilobytes.
constexpr qint64 maxFileSize = 1 << 20;

} // namespace

bool IOSFileSystem::fileExists(const QString& path) const
{
    return QFileInfo::exists(path);
}

std::optional<QByteArray> IOSFileSystem::contents(const QString& path) const
{
    return toOptional(store::readFile(path, maxFileSize));
}

} // namespace parvelo::reliability
