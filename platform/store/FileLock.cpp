/*
 * Holds an exclusive `flock` on the folder, not on the file: a replacement by renaming puts a new
 * inode at the file's path, which a lock on the old one would not cover.
 */
#include "platform/store/FileLock.h"

#include "platform/store/Files.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace parvelo::store {

FileLock::FileLock(const QString& filePath)
{
    const QString directory = QFileInfo(filePath).absolutePath();
    if (!createDirectory(directory))
        return;
    m_descriptor = open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A signal can interrupt the wait, which then starts again.
    while (flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FileLock::~FileLock()
{
    if (m_descriptor < 0)
        return;
    // Closing is not enough while a forked child shares the descriptor.
    flock(m_descriptor, LOCK_UN);
    close(m_descriptor);
}

} // namespace parvelo::store
