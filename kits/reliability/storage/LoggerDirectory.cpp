/*
 * Derives the kit's folder from the application support directory and creates it on the way. Only
 * a missing base directory is an error to the caller; a failed creation still yields the path.
 */
#include "kits/reliability/storage/LoggerDirectory.h"

#include "platform/core/DeveloperLog.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>

#include <cerrno>

namespace parvelo::reliability {

namespace {

constexpr char loggerFolderName[] = "ru.brenmar.logger";

} // namespace

Result<QString> loggerDirectory()
{
    const QDir applicationSupport(store::applicationSupportDirectory());
    // An empty or relative base would put the folder under the working directory.
    if (!applicationSupport.isAbsolute()) {
        return std::unexpected(Error("NSPOSIXErrorDomain", ENOENT, "app support directory does not exist"));
    }
    const QString path = applicationSupport.filePath(loggerFolderName);
    createDirectoryIfNeeded(path);
    return path;
}

void createDirectoryIfNeeded(const QString& path)
{
    if (!store::createDirectory(path)) {
        qCDebug(developerLog).noquote() << "ParveloSDK: failed to create path:" << path;
    }
}

} // namespace parvelo::reliability
