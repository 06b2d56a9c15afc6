/*
 * Finds the folder for the SDK's files and makes sure it exists, turning each failure into an
 * error that names the host or the path. The checks run before anything is created on disk.
 */
#include "ParveloSDK/Storage/FileManager.h"

#include "platform/core/device/HostApplication.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>
#include <QFileInfo>

namespace parvelo {

Result<QString, FileManagerError> FileManager::sdkSupportDirectory()
{
    using enum FileManagerErrorCode;
    const QString path = store::applicationSupportDirectory();
    const QString reason = "bundle: " + HostApplication::current()->name();
    // An empty path is not absolute either, so it ends here too.
    if (!QDir::isAbsolutePath(path)) {
        return std::unexpected(FileManagerError(appSupportDirNotExist, std::nullopt, reason));
    }
    // Comes before the creation, so a host without an identifier gets no folder.
    if (HostApplication::current()->identifier().isEmpty()) {
        return std::unexpected(FileManagerError(bundleIdIsNil, std::nullopt, reason));
    }
    // The error already carries the path and the cause, so it is passed on unchanged.
    if (const auto creation = createDirectoryIfNeeded(path); !creation) {
        return std::unexpected(creation.error());
    }
    return path;
}

Result<void, FileManagerError> FileManager::createDirectoryIfNeeded(const QString& path)
{
    // An existing path counts as success, which lets callers ask for the folder repeatedly.
    if (QFileInfo::exists(path)) {
        return {};
    }
    return mapError(store::createDirectory(path), [&path](const Error& cause) {
        return FileManagerError(FileManagerErrorCode::createDirectoryFailed, cause, "path: " + path);
    });
}

} // namespace parvelo
