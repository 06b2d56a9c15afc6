#include "platform/store/Directories.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/device/HostApplication.h"

#include <QDir>
#include <QStandardPaths>

#include <atomic>

namespace parvelo::store {

namespace {

QString applicationFolderIn(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(HostApplication::current()->identifier());
}

/// A binary renamed in a later release, or an id given later, finds none of the files again, the payment records that
/// stop a second charge among them.
void warnOnceOfAnExecutablesName()
{
    static std::atomic<bool> hasWarned = false;
    if (hasWarned.load() || !HostApplication::current()->isNamedAfterItsExecutable() || hasWarned.exchange(true)) {
        return;
    }
    qCWarning(developerLog).noquote()
        << QStringLiteral("ParveloSDK: the application has no id of its own (QCoreApplication::setOrganizationDomain "
                          "and setApplicationName), so the SDK keeps its files, the payment records among them, under "
                          "its executable's name, in %1 and %2. Under another name, or another id later, they are not "
                          "found again.")
               .arg(applicationFolderIn(QStandardPaths::GenericDataLocation),
                    applicationFolderIn(QStandardPaths::GenericConfigLocation));
}

} // namespace

QString applicationSupportDirectory()
{
    warnOnceOfAnExecutablesName();
    return applicationFolderIn(QStandardPaths::GenericDataLocation);
}

QString preferencesDirectory()
{
    warnOnceOfAnExecutablesName();
    return applicationFolderIn(QStandardPaths::GenericConfigLocation);
}

} // namespace parvelo::store
