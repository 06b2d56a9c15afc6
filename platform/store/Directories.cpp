/*
 * Builds the paths of the host application's folders for data and settings, without creating them.
 */
#include "platform/store/Directories.h"

#include "platform/core/device/HostApplication.h"

#include <QDir>
#include <QStandardPaths>

namespace parvelo::store {

namespace {

QString applicationFolderIn(QStandardPaths::StandardLocation location)
{
    // Qt adds no application name to the generic locations, so the identifier alone sets the
    // folder apart.
    return QDir(QStandardPaths::writableLocation(location)).filePath(HostApplication::current()->identifier());
}

} // namespace

QString applicationSupportDirectory()
{
    return applicationFolderIn(QStandardPaths::GenericDataLocation);
}

QString preferencesDirectory()
{
    return applicationFolderIn(QStandardPaths::GenericConfigLocation);
}

} // namespace parvelo::store
