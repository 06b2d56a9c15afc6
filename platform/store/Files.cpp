#include "platform/store/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvelo::store {

namespace {

constexpr auto errorDomain = "FileError";
constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions privateDirectory = privateFile | QFile::ExeOwner;

std::unexpected<Error> failureOf(const QFileDevice& file)
{
    return std::unexpected(Error(errorDomain, file.error(), file.fileName() + ": " + file.errorString()));
}

/// Opens a regular file only: a pipe or a device in its place would hold the reader for as long as it is written to, or
/// for ever. The file is opened before it is looked at, and without waiting for a writer, so that nothing can take its
/// place in between.
Result<void> openRegular(QFile& file)
{
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        return std::unexpected(Error(errorDomain, QFile::OpenError, file.fileName() + ": " + cause));
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::unexpected(Error(errorDomain, QFile::OpenError, file.fileName() + ": Not a regular file"));
    }
    if (!file.open(descriptor, QFile::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(descriptor);
        return failureOf(file);
    }
    return {};
}

} // namespace

Result<void> createDirectory(const QString& path)
{
    // An empty path is its own parent, so the parents would be made without end.
    const QFileInfo directory(QDir::cleanPath(path));
    if (directory.filePath().isEmpty())
        return std::unexpected(Error(errorDomain, QFile::OpenError, "Cannot create a folder without a path"));
    if (directory.isDir())
        return {};
    if (auto parent = createDirectory(directory.absolutePath()); !parent)
        return parent;

    // Somebody else may have made it in the meantime.
    if (QDir().mkdir(directory.filePath(), privateDirectory) || QFileInfo(path).isDir())
        return {};
    return std::unexpected(Error(errorDomain, QFile::WriteError, path + ": Cannot create the folder"));
}

Result<QByteArray> readFile(const QString& path, qint64 maxSize)
{
    const auto tooLarge = [&] {
        return std::unexpected(Error(errorDomain, QFile::ReadError,
                                     QStringLiteral("%1: The file is larger than %2 bytes").arg(path).arg(maxSize)));
    };
    QFile file(path);
    if (auto opened = openRegular(file); !opened)
        return std::unexpected(opened.error());
    const qint64 size = file.size();
    if (size > maxSize)
        return tooLarge();
    // The file may grow as it is read, so one byte more than it held is read to tell, and the rest if it did, up to one
    // byte more than is allowed.
    QByteArray content = file.read(size + 1);
    if (content.size() > size)
        content += file.read(maxSize + 1 - content.size());
    if (file.error() != QFile::NoError)
        return failureOf(file);
    if (content.size() > maxSize)
        return tooLarge();
    return content;
}

Result<void> writeFileAtomically(const QString& path, const QByteArray& content)
{
    if (auto directory = createDirectory(QFileInfo(path).absolutePath()); !directory)
        return directory;

    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly))
        return failureOf(file);
    file.setPermissions(privateFile);
    if (file.write(content) != content.size() || !file.commit())
        return failureOf(file);
    return {};
}

Result<void> syncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        if (descriptor >= 0)
            ::close(descriptor);
        return std::unexpected(Error(errorDomain, QFile::WriteError, path + ": " + cause));
    }
    ::close(descriptor);
    return {};
}

} // namespace parvelo::store
