#include "kits/reliability/storage/IOSFileSystem.h"

#include "platform/store/Files.h"

#include <QFileInfo>

namespace parvelo::reliability {

bool IOSFileSystem::fileExists(const QString& path) const
{
    return QFileInfo::exists(path);
}

std::optional<QByteArray> IOSFileSystem::contents(const QString& path) const
{
    return toOptional(store::readFile(path));
}

} // namespace parvelo::reliability
